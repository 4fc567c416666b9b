import vantorelle.Fit;

/** The fitting of movies and pictures into an area, run with the Haxe interpreter. **/
class FitTest {
	static function main() {
		// item w, h, area w, h, then scale, x, y.
		var cases:Array<Array<Float>> = [
			// The stage's own proportions fill it exactly.
			[550, 400, 550, 400, 1, 0, 0],
			[1100, 800, 550, 400, 0.5, 0, 0],
			// Wider than the stage: on the left and right edges, centred vertically.
			[800, 400, 550, 400, 0.6875, 0, 62.5],
			// Taller: on the top and bottom edges, centred horizontally.
			[400, 800, 550, 400, 0.5, 175, 0],
			[800, 600, 550, 400, 0.6666666666666666, 8.333333333333343, 0],
			// Small pictures grow to fill the area too.
			[77, 54, 770, 540, 10, 0, 0],
		];
		for (c in cases) {
			var fit = new Fit(c[0], c[1], c[2], c[3]);
			var what = '${c[0]}x${c[1]} in ${c[2]}x${c[3]}';
			Check.equal(what + " scale", near(fit.scale), near(c[4]));
			Check.equal(what + " x", near(fit.x), near(c[5]));
			Check.equal(what + " y", near(fit.y), near(c[6]));
			Check.equal(what + " fills one side", near(Math.max(fit.width / c[2], fit.height / c[3])), 1.0);
		}
		Check.finish();
	}

	static function near(value:Float):Float {
		return Math.round(value * 1000) / 1000;
	}
}
