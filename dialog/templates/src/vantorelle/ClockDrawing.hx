package vantorelle;

import vantorelle.ClockLooks;

typedef ClockText = {text:String, x:Float, y:Float};

/**
	Where a clock of a look and stage puts its parts and how it draws them: the clock movie
	draws with it, and so does the dialog's preview of that clock.
**/
class ClockDrawing {
	static var roman = ["XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"];

	public var look(default, null):ClockLook;
	public var showsDate(default, null):Bool;
	public var cx(default, null):Float;
	public var cy(default, null):Float;
	public var radius(default, null):Float;

	var width:Int;
	var height:Int;
	var dial:Float;

	public function new(lookNumber:Int, width:Int, height:Int) {
		look = ClockLooks.get(lookNumber);
		showsDate = ClockLooks.showsDate(lookNumber);
		this.width = width;
		this.height = height;
		// The dial takes the largest square at the top; a taller stage gets a stand below it.
		dial = Math.min(width, height);
		cx = width / 2;
		cy = dial / 2;
		radius = dial / 2 - 4;
	}

	/** The stand, the dial and its marks. **/
	public function drawFace(pen:Pen) {
		if (height > width)
			drawStand(pen);
		drawDial(pen);
		drawMarks(pen);
	}

	public function numeralSize():Float {
		return Math.max(8, radius * 0.15);
	}

	/** The numerals, each by its centre. **/
	public function numerals():Array<ClockText> {
		var at = radius * 0.7;
		var texts = [];
		for (hour in 0...12) {
			var text = numeral(hour);
			if (text == null)
				continue;
			var angle = hour * Math.PI / 6;
			texts.push({text: text, x: cx + Math.sin(angle) * at, y: cy - Math.cos(angle) * at});
		}
		return texts;
	}

	public function dateSize():Float {
		return Math.max(8, radius * 0.11);
	}

	/** The weekday (bold) and the date for a moment, each by its centre. **/
	public function weekday(time:Date):ClockText {
		return {text: ClockFace.weekday(time), x: cx, y: cy - radius * 0.42};
	}

	public function date(time:Date):ClockText {
		return {text: ClockFace.dateText(time), x: cx, y: cy + radius * 0.36};
	}

	/** The hour, minute and second hands, pointing at twelve around (0, 0). **/
	public function drawHourHand(pen:Pen)
		drawHand(pen, radius * 0.5, radius * 0.07, look.hands);

	public function drawMinuteHand(pen:Pen)
		drawHand(pen, radius * 0.74, radius * 0.05, look.hands);

	public function drawSecondHand(pen:Pen)
		drawHand(pen, radius * 0.82, radius * 0.015, look.secondHand);

	/** The hub over the hands' axis. **/
	public function drawHub(pen:Pen) {
		pen.beginFill(look.secondHand);
		pen.drawCircle(cx, cy, Math.max(2.5, radius * 0.04));
		pen.endFill();
	}

	function drawStand(pen:Pen) {
		pen.beginFill(look.rim);
		pen.moveTo(cx - radius * 0.25, dial - 6);
		pen.lineTo(cx + radius * 0.25, dial - 6);
		pen.lineTo(cx + radius * 0.6, height - 12);
		pen.lineTo(cx - radius * 0.6, height - 12);
		pen.endFill();
		pen.beginFill(look.rim);
		pen.drawRoundRect(cx - radius * 0.8, height - 14, radius * 1.6, 10, 6, 6);
		pen.endFill();
	}

	function drawDial(pen:Pen) {
		pen.lineStyle(look.rimWidth, look.rim);
		pen.beginFill(look.face);
		var r = radius - look.rimWidth / 2;
		if (look.square)
			pen.drawRoundRect(cx - r, cy - r, r * 2, r * 2, r * 0.4, r * 0.4);
		else
			pen.drawCircle(cx, cy, r);
		pen.endFill();
		pen.noLine();
	}

	function drawMarks(pen:Pen) {
		var outer = radius - look.rimWidth - 3;
		for (i in 0...60) {
			var hour = i % 5 == 0;
			var angle = i * Math.PI / 30;
			var sin = Math.sin(angle), cos = -Math.cos(angle);
			switch (look.marks) {
				case HourLines | MinuteLines:
					if (!hour && look.marks == HourLines)
						continue;
					var inner = outer - (hour ? radius * 0.1 : radius * 0.05);
					pen.lineStyle(hour ? 2.5 : 1, look.markColour);
					pen.moveTo(cx + sin * inner, cy + cos * inner);
					pen.lineTo(cx + sin * outer, cy + cos * outer);
				case Dots:
					pen.noLine();
					pen.beginFill(look.markColour);
					pen.drawCircle(cx + sin * (outer - 3), cy + cos * (outer - 3), hour ? 3 : 1);
					pen.endFill();
				case NoMarks:
			}
		}
		pen.noLine();
	}

	function numeral(hour:Int):Null<String> {
		return switch (look.numerals) {
			case Arabic: Std.string(hour == 0 ? 12 : hour);
			case Roman: roman[hour];
			case Quarters: hour % 3 == 0 ? Std.string(hour == 0 ? 12 : hour) : null;
			case NoNumerals: null;
		}
	}

	function drawHand(pen:Pen, length:Float, width:Float, colour:Int) {
		pen.beginFill(colour);
		if (look.tapered) {
			pen.moveTo(-width, length * 0.15);
			pen.lineTo(width, length * 0.15);
			pen.lineTo(width * 0.3, -length);
			pen.lineTo(-width * 0.3, -length);
		} else {
			pen.drawRect(-width / 2 - 0.5, -length, width + 1, length * 1.15);
		}
		pen.endFill();
	}
}
