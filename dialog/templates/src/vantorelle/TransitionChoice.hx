package vantorelle;

/** The album's "trans" number turned into a transition; random parts drawn anew each time. **/
class TransitionChoice {
	static var edges:Array<Edge> = [Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight];

	/** `random(n)` gives a whole number from 0 to n - 1. **/
	public static function choose(trans:Int, random:Int->Int):Transition {
		return switch (trans) {
			case 1: Blinds(random(2) == 0);
			case 2: Zoom;
			case 3: Iris;
			case 4: PixelDissolve;
			case 5: Squeeze(random(2) == 0);
			case 6: Wipe(edges[random(edges.length)]);
			case 7: Fade;
			default: choose(1 + random(7), random);
		}
	}

	public static function seconds(transition:Transition):Float {
		return transition.match(Fade) ? 3 : 2;
	}
}
