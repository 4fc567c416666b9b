import flash.display.Graphics;
import flash.display.Shape;
import flash.display.Sprite;
import flash.events.Event;
import flash.text.TextField;
import vantorelle.ClockFace;
import vantorelle.ClockLooks;
import vantorelle.Label;
import vantorelle.Movie;

/** An analogue clock showing the computer's time; the build picks its look. **/
class Clock {
	static var roman = ["XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"];

	var look:ClockLook;
	var cx:Float;
	var cy:Float;
	var radius:Float;
	var hourHand:Shape;
	var minuteHand:Shape;
	var secondHand:Shape;
	var weekday:TextField;
	var date:TextField;

	static function main() {
		new Clock(flash.Lib.current, Movie.look, Movie.width, Movie.height);
	}

	function new(root:Sprite, lookNumber:Int, width:Int, height:Int) {
		look = ClockLooks.get(lookNumber);
		// The dial takes the largest square at the top; a taller stage gets a stand below it.
		var dial = Math.min(width, height);
		cx = width / 2;
		cy = dial / 2;
		radius = dial / 2 - 4;
		var face = new Sprite();
		root.addChild(face);
		if (height > width)
			drawStand(face.graphics, height, dial);
		drawDial(face.graphics);
		drawMarks(face.graphics);
		addNumerals(face);
		if (ClockLooks.showsDate(lookNumber))
			addDateTexts(face);
		hourHand = addHand(root, radius * 0.5, radius * 0.07, look.hands);
		minuteHand = addHand(root, radius * 0.74, radius * 0.05, look.hands);
		secondHand = addHand(root, radius * 0.82, radius * 0.015, look.secondHand);
		addHub(root);
		show(Date.now());
		root.addEventListener(Event.ENTER_FRAME, function(_) show(Date.now()));
	}

	function show(time:Date) {
		hourHand.rotation = ClockFace.hourAngle(time.getHours(), time.getMinutes());
		minuteHand.rotation = ClockFace.minuteAngle(time.getMinutes(), time.getSeconds());
		secondHand.rotation = ClockFace.secondAngle(time.getSeconds());
		if (weekday != null) {
			Label.centre(weekday, ClockFace.weekday(time), cx, cy - radius * 0.42);
			Label.centre(date, ClockFace.dateText(time), cx, cy + radius * 0.36);
		}
	}

	function drawStand(g:Graphics, height:Int, dial:Float) {
		g.beginFill(look.rim);
		g.moveTo(cx - radius * 0.25, dial - 6);
		g.lineTo(cx + radius * 0.25, dial - 6);
		g.lineTo(cx + radius * 0.6, height - 12);
		g.lineTo(cx - radius * 0.6, height - 12);
		g.endFill();
		g.beginFill(look.rim);
		g.drawRoundRect(cx - radius * 0.8, height - 14, radius * 1.6, 10, 6, 6);
		g.endFill();
	}

	function drawDial(g:Graphics) {
		g.lineStyle(look.rimWidth, look.rim);
		g.beginFill(look.face);
		var r = radius - look.rimWidth / 2;
		if (look.square)
			g.drawRoundRect(cx - r, cy - r, r * 2, r * 2, r * 0.4, r * 0.4);
		else
			g.drawCircle(cx, cy, r);
		g.endFill();
		g.lineStyle();
	}

	function drawMarks(g:Graphics) {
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
					g.lineStyle(hour ? 2.5 : 1, look.markColour);
					g.moveTo(cx + sin * inner, cy + cos * inner);
					g.lineTo(cx + sin * outer, cy + cos * outer);
				case Dots:
					g.lineStyle();
					g.beginFill(look.markColour);
					g.drawCircle(cx + sin * (outer - 3), cy + cos * (outer - 3), hour ? 3 : 1);
					g.endFill();
				case NoMarks:
			}
		}
		g.lineStyle();
	}

	function addNumerals(face:Sprite) {
		var at = radius * 0.7;
		for (hour in 0...12) {
			var text = numeral(hour);
			if (text == null)
				continue;
			var field = Label.make(Math.max(8, radius * 0.15), look.markColour, true);
			face.addChild(field);
			var angle = hour * Math.PI / 6;
			Label.centre(field, text, cx + Math.sin(angle) * at, cy - Math.cos(angle) * at);
		}
	}

	function numeral(hour:Int):Null<String> {
		return switch (look.numerals) {
			case Arabic: Std.string(hour == 0 ? 12 : hour);
			case Roman: roman[hour];
			case Quarters: hour % 3 == 0 ? Std.string(hour == 0 ? 12 : hour) : null;
			case NoNumerals: null;
		}
	}

	function addDateTexts(face:Sprite) {
		var size = Math.max(8, radius * 0.11);
		weekday = Label.make(size, look.text, true);
		date = Label.make(size, look.text);
		face.addChild(weekday);
		face.addChild(date);
	}

	function addHand(root:Sprite, length:Float, width:Float, colour:Int):Shape {
		var hand = new Shape();
		var g = hand.graphics;
		g.beginFill(colour);
		if (look.tapered) {
			g.moveTo(-width, length * 0.15);
			g.lineTo(width, length * 0.15);
			g.lineTo(width * 0.3, -length);
			g.lineTo(-width * 0.3, -length);
		} else {
			g.drawRect(-width / 2 - 0.5, -length, width + 1, length * 1.15);
		}
		g.endFill();
		hand.x = cx;
		hand.y = cy;
		root.addChild(hand);
		return hand;
	}

	function addHub(root:Sprite) {
		var hub = new Shape();
		hub.graphics.beginFill(look.secondHand);
		hub.graphics.drawCircle(cx, cy, Math.max(2.5, radius * 0.04));
		hub.graphics.endFill();
		root.addChild(hub);
	}
}
