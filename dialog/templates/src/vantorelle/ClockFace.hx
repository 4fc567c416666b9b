package vantorelle;

/** What a clock shows for a moment: hand angles in degrees clockwise from twelve, and the texts. **/
class ClockFace {
	static var weekdays = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];

	public static function hourAngle(hours:Int, minutes:Int):Float {
		return ((hours % 12) * 30 + minutes / 2);
	}

	public static function minuteAngle(minutes:Int, seconds:Int):Float {
		return minutes * 6 + seconds / 10;
	}

	public static function secondAngle(seconds:Int):Float {
		return seconds * 6;
	}

	public static function weekday(time:Date):String {
		return weekdays[time.getDay()];
	}

	public static function dateText(time:Date):String {
		return (time.getMonth() + 1) + " / " + time.getDate() + " / " + time.getFullYear();
	}
}
