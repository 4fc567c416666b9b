import vantorelle.Transition;
import vantorelle.TransitionChoice;

/** The album's transition numbers, run with the Haxe interpreter. **/
class TransitionChoiceTest {
	static function main() {
		byNumber();
		randomChoice();
		Check.finish();
	}

	static function byNumber() {
		var first = function(n:Int) return 0;
		var last = function(n:Int) return n - 1;
		var cases:Array<{trans:Int, low:String, high:String}> = [
			{trans: 1, low: "Blinds(true)", high: "Blinds(false)"},
			{trans: 2, low: "Zoom", high: "Zoom"},
			{trans: 3, low: "Iris", high: "Iris"},
			{trans: 4, low: "PixelDissolve", high: "PixelDissolve"},
			{trans: 5, low: "Squeeze(true)", high: "Squeeze(false)"},
			{trans: 6, low: "Wipe(Left)", high: "Wipe(BottomRight)"},
			{trans: 7, low: "Fade", high: "Fade"},
		];
		for (c in cases) {
			Check.equal("trans " + c.trans + " low", Std.string(TransitionChoice.choose(c.trans, first)), c.low);
			Check.equal("trans " + c.trans + " high", Std.string(TransitionChoice.choose(c.trans, last)), c.high);
		}
		Check.equal("fade lasts 3 s", TransitionChoice.seconds(Fade), 3.0);
		Check.equal("others last 2 s", TransitionChoice.seconds(Wipe(Top)), 2.0);
	}

	static function randomChoice() {
		// 0 and every number outside 1 to 7 pick any kind; the draw decides which.
		for (trans in [0, 8, -1, 100]) {
			var seen = new Map<String, Bool>();
			for (kind in 0...7) {
				var draws = [kind, 1];
				var random = function(n:Int) return draws.length > 0 ? draws.shift() % n : 0;
				seen.set(Type.enumConstructor(TransitionChoice.choose(trans, random)), true);
			}
			Check.equal("trans " + trans + " reaches every kind", [for (k in seen.keys()) k].length, 7);
		}
	}
}
