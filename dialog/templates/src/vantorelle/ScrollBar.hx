package vantorelle;

import flash.display.Sprite;
import flash.events.Event;
import flash.events.MouseEvent;
import flash.text.TextField;

/** A vertical scroll bar for a text field: arrows, a track to click and a slider to drag. **/
class ScrollBar extends Sprite {
	public static inline var thickness = 16;

	static inline var trackColour = 0xE4E4E4;
	static inline var partColour = 0xA8A8A8;
	static inline var arrowColour = 0x404040;

	var field:TextField;
	var barHeight:Float;
	var thumb:Sprite;
	var dragOffset:Float = 0;

	public function new(field:TextField, height:Float) {
		super();
		this.field = field;
		barHeight = height;
		var track = new Sprite();
		track.graphics.beginFill(trackColour);
		track.graphics.drawRect(0, 0, thickness, height);
		track.graphics.endFill();
		track.addEventListener(MouseEvent.MOUSE_DOWN, function(_) page(track.mouseY < thumb.y ? -1 : 1));
		addChild(track);
		addChild(arrow(true));
		var down = arrow(false);
		down.y = height - thickness;
		addChild(down);
		thumb = new Sprite();
		thumb.buttonMode = true;
		thumb.addEventListener(MouseEvent.MOUSE_DOWN, grab);
		addChild(thumb);
		field.addEventListener(Event.SCROLL, function(_) place());
		place();
	}

	function arrow(up:Bool):Sprite {
		var button = new Sprite();
		button.buttonMode = true;
		var g = button.graphics;
		g.beginFill(partColour);
		g.drawRect(0, 0, thickness, thickness);
		g.endFill();
		g.beginFill(arrowColour);
		var top = up ? 5 : thickness - 5, bottom = up ? thickness - 5 : 5;
		g.moveTo(thickness / 2, top);
		g.lineTo(thickness - 4, bottom);
		g.lineTo(4, bottom);
		g.endFill();
		button.addEventListener(MouseEvent.MOUSE_DOWN, function(_) scrollTo(field.scrollV + (up ? -1 : 1)));
		return button;
	}

	function page(direction:Int) {
		var visible = field.bottomScrollV - field.scrollV + 1;
		scrollTo(field.scrollV + direction * visible);
	}

	// Not every player reports a scroll that a program makes, so the slider follows here too.
	function scrollTo(line:Int) {
		field.scrollV = line;
		place();
	}

	function trackLength():Float {
		return barHeight - thickness * 2;
	}

	function thumbLength():Float {
		var lines = field.numLines;
		var visible = field.bottomScrollV - field.scrollV + 1;
		return Math.max(thickness, trackLength() * Math.min(1, visible / Math.max(1, lines)));
	}

	/** Puts the slider where the text stands. **/
	function place() {
		var length = thumbLength();
		thumb.graphics.clear();
		thumb.graphics.beginFill(partColour);
		thumb.graphics.drawRoundRect(1, 0, thickness - 2, length, 6, 6);
		thumb.graphics.endFill();
		var travel = trackLength() - length;
		var steps = Math.max(1, field.maxScrollV - 1);
		thumb.y = thickness + travel * (field.scrollV - 1) / steps;
	}

	function grab(event:MouseEvent) {
		event.stopPropagation();
		dragOffset = mouseY - thumb.y;
		stage.addEventListener(MouseEvent.MOUSE_MOVE, drag);
		stage.addEventListener(MouseEvent.MOUSE_UP, letGo);
	}

	function drag(_) {
		var travel = trackLength() - thumbLength();
		var fraction = travel <= 0 ? 0 : (mouseY - dragOffset - thickness) / travel;
		fraction = Math.max(0, Math.min(1, fraction));
		scrollTo(1 + Math.round(fraction * (field.maxScrollV - 1)));
	}

	function letGo(_) {
		stage.removeEventListener(MouseEvent.MOUSE_MOVE, drag);
		stage.removeEventListener(MouseEvent.MOUSE_UP, letGo);
	}
}
