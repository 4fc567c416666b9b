package vantorelle;

/** How a transition runs from 0 to 1 over its time. **/
class Ease {
	public static function linear(t:Float):Float {
		return t;
	}

	/** Fast at first, settling slowly. **/
	public static function strongOut(t:Float):Float {
		var rest = 1 - t;
		return 1 - rest * rest * rest * rest * rest;
	}

	/** Overshoots and swings back, like a spring. **/
	public static function elasticOut(t:Float):Float {
		if (t <= 0)
			return 0;
		if (t >= 1)
			return 1;
		var period = 0.3;
		return Math.pow(2, -10 * t) * Math.sin((t - period / 4) * (2 * Math.PI) / period) + 1;
	}
}
