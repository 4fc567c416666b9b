import flash.display.Shape;
import flash.display.Sprite;
import flash.events.Event;
import flash.text.TextField;
import vantorelle.ClockDrawing;
import vantorelle.ClockFace;
import vantorelle.GraphicsPen;
import vantorelle.Label;
import vantorelle.Movie;
import vantorelle.Pen;

/** An analogue clock showing the computer's time; the build picks its look. **/
class Clock {
	var drawing:ClockDrawing;
	var hourHand:Shape;
	var minuteHand:Shape;
	var secondHand:Shape;
	var weekday:TextField;
	var date:TextField;

	static function main() {
		new Clock(flash.Lib.current, Movie.look, Movie.width, Movie.height);
	}

	function new(root:Sprite, lookNumber:Int, width:Int, height:Int) {
		drawing = new ClockDrawing(lookNumber, width, height);
		var face = new Sprite();
		root.addChild(face);
		drawing.drawFace(new GraphicsPen(face.graphics));
		addNumerals(face);
		if (drawing.showsDate)
			addDateTexts(face);
		hourHand = addHand(root, drawing.drawHourHand);
		minuteHand = addHand(root, drawing.drawMinuteHand);
		secondHand = addHand(root, drawing.drawSecondHand);
		var hub = new Shape();
		drawing.drawHub(new GraphicsPen(hub.graphics));
		root.addChild(hub);
		show(Date.now());
		root.addEventListener(Event.ENTER_FRAME, function(_) show(Date.now()));
	}

	function show(time:Date) {
		hourHand.rotation = ClockFace.hourAngle(time.getHours(), time.getMinutes());
		minuteHand.rotation = ClockFace.minuteAngle(time.getMinutes(), time.getSeconds());
		secondHand.rotation = ClockFace.secondAngle(time.getSeconds());
		if (weekday != null) {
			place(weekday, drawing.weekday(time));
			place(date, drawing.date(time));
		}
	}

	function addNumerals(face:Sprite) {
		for (numeral in drawing.numerals()) {
			var field = Label.make(drawing.numeralSize(), drawing.look.markColour, true);
			face.addChild(field);
			place(field, numeral);
		}
	}

	function addDateTexts(face:Sprite) {
		weekday = Label.make(drawing.dateSize(), drawing.look.text, true);
		date = Label.make(drawing.dateSize(), drawing.look.text);
		face.addChild(weekday);
		face.addChild(date);
	}

	function place(field:TextField, text:ClockText) {
		Label.centre(field, text.text, text.x, text.y);
	}

	function addHand(root:Sprite, draw:Pen->Void):Shape {
		var hand = new Shape();
		draw(new GraphicsPen(hand.graphics));
		hand.x = drawing.cx;
		hand.y = drawing.cy;
		root.addChild(hand);
		return hand;
	}
}
