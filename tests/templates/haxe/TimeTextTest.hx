import vantorelle.TimeText;

/** The players' time display, run with the Haxe interpreter. **/
class TimeTextTest {
	static function main() {
		var cases:Array<{position:Float, length:Float, text:String}> = [
			{position: 0, length: 0, text: "00:00 / 00:00"},
			{position: 0, length: 185.2, text: "00:00 / 03:05"},
			// Never rounded up: 59.9 seconds have not made a minute yet.
			{position: 59.9, length: 60, text: "00:59 / 01:00"},
			{position: 600, length: 5999, text: "10:00 / 99:59"},
			// Past 99 minutes the minutes grow rather than wrap.
			{position: 6000, length: 7384, text: "100:00 / 123:04"},
			{position: -1, length: Math.NaN, text: "00:00 / 00:00"},
		];
		for (c in cases)
			Check.equal('time at ${c.position} of ${c.length}', TimeText.of(c.position, c.length), c.text);
		Check.finish();
	}
}
