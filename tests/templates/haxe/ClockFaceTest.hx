import vantorelle.ClockFace;

/** Hand angles and date texts of the clocks, run with the Haxe interpreter. **/
class ClockFaceTest {
	static function main() {
		handAngles();
		dateTexts();
		Check.finish();
	}

	static function handAngles() {
		// hours, minutes, seconds, then the hour, minute and second angles.
		var cases:Array<Array<Float>> = [
			[0, 0, 0, 0, 0, 0],
			[3, 0, 0, 90, 0, 0],
			[15, 30, 0, 105, 180, 0],
			[23, 59, 59, 359.5, 359.9, 354],
			[12, 0, 30, 0, 3, 180],
			[9, 45, 15, 292.5, 271.5, 90],
		];
		for (c in cases) {
			var h = Std.int(c[0]), m = Std.int(c[1]), s = Std.int(c[2]);
			var at = '$h:$m:$s';
			Check.equal("hour hand at " + at, ClockFace.hourAngle(h, m), c[3]);
			Check.equal("minute hand at " + at, Math.round(ClockFace.minuteAngle(m, s) * 10) / 10, c[4]);
			Check.equal("second hand at " + at, ClockFace.secondAngle(s), c[5]);
		}
	}

	static function dateTexts() {
		var cases = [
			{time: new Date(2026, 11, 12, 14, 0, 0), weekday: "Saturday", date: "12 / 12 / 2026"},
			{time: new Date(2024, 0, 7, 0, 0, 0), weekday: "Sunday", date: "1 / 7 / 2024"},
			{time: new Date(2023, 8, 1, 23, 59, 59), weekday: "Friday", date: "9 / 1 / 2023"},
			{time: new Date(2020, 1, 29, 12, 0, 0), weekday: "Saturday", date: "2 / 29 / 2020"},
		];
		for (c in cases) {
			Check.equal("weekday of " + c.date, ClockFace.weekday(c.time), c.weekday);
			Check.equal("date of " + c.date, ClockFace.dateText(c.time), c.date);
		}
	}
}
