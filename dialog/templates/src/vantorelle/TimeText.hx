package vantorelle;

/** The players' time display: "mm:ss / mm:ss". **/
class TimeText {
	public static function of(positionSeconds:Float, lengthSeconds:Float):String {
		return clock(positionSeconds) + " / " + clock(lengthSeconds);
	}

	/** Whole seconds, never rounded up: the display must not reach the length before the end. **/
	public static function clock(seconds:Float):String {
		var whole = Math.isNaN(seconds) || seconds < 0 ? 0 : Math.floor(seconds);
		return twoDigits(Std.int(whole / 60)) + ":" + twoDigits(whole % 60);
	}

	static function twoDigits(n:Int):String {
		return n < 10 ? "0" + n : Std.string(n);
	}
}
