package vantorelle;

import flash.display.Sprite;
import flash.events.MouseEvent;

/**
	A horizontal bar with a knob that the user drags or sets by clicking the bar.
	While the user holds the knob, the owner's updates do not move it.
**/
class Slider extends Sprite {
	public var value(default, null):Float = 0;
	public var dragging(default, null):Bool = false;

	var length:Float;
	var thickness:Float;
	var skin:Skin;
	var knob:Sprite;
	var moved:Float->Void;
	var released:Float->Void;

	/** `moved` follows the knob while it is dragged; `released` gets the value the user chose. **/
	public function new(length:Float, thickness:Float, skin:Skin, moved:Float->Void, released:Float->Void) {
		super();
		this.length = length;
		this.thickness = thickness;
		this.skin = skin;
		this.moved = moved;
		this.released = released;
		buttonMode = true;
		knob = new Sprite();
		ControlDrawing.sliderKnob(new GraphicsPen(knob.graphics), thickness, skin);
		knob.y = thickness / 2;
		addChild(knob);
		paint();
		addEventListener(MouseEvent.MOUSE_DOWN, grab);
	}

	/** Moves the knob, unless the user is holding it. **/
	public function set(fraction:Float) {
		if (dragging)
			return;
		value = clamp(fraction);
		paint();
	}

	function grab(_) {
		dragging = true;
		follow(null);
		stage.addEventListener(MouseEvent.MOUSE_MOVE, follow);
		stage.addEventListener(MouseEvent.MOUSE_UP, letGo);
	}

	function follow(_) {
		value = clamp(mouseX / length);
		paint();
		moved(value);
	}

	function letGo(_) {
		stage.removeEventListener(MouseEvent.MOUSE_MOVE, follow);
		stage.removeEventListener(MouseEvent.MOUSE_UP, letGo);
		follow(null);
		dragging = false;
		released(value);
	}

	function paint() {
		graphics.clear();
		// A wider invisible band makes the thin bar easy to hit.
		graphics.beginFill(0, 0);
		graphics.drawRect(-thickness, -thickness, length + thickness * 2, thickness * 3);
		graphics.endFill();
		ControlDrawing.sliderBar(new GraphicsPen(graphics), length, thickness, skin, value);
		knob.x = length * value;
	}

	static function clamp(fraction:Float):Float {
		return Math.isNaN(fraction) ? 0 : Math.max(0, Math.min(1, fraction));
	}
}
