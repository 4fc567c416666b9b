package vantorelle;

import flash.display.Shape;
import flash.display.Sprite;
import flash.events.MouseEvent;

/** A push button with a symbol on it. **/
class IconButton extends Sprite {
	var symbol:Shape;
	var skin:Skin;
	var size:Float;

	public function new(icon:Icon, size:Float, skin:Skin, pressed:Void->Void) {
		super();
		this.skin = skin;
		this.size = size;
		buttonMode = true;
		useHandCursor = true;
		mouseChildren = false;
		ControlDrawing.buttonFace(new GraphicsPen(graphics), size, skin);
		symbol = new Shape();
		symbol.x = size / 2;
		symbol.y = size / 2;
		addChild(symbol);
		show(icon);
		addEventListener(MouseEvent.CLICK, function(_) pressed());
		addEventListener(MouseEvent.ROLL_OVER, function(_) alpha = 0.8);
		addEventListener(MouseEvent.ROLL_OUT, function(_) alpha = 1);
	}

	/** Changes the symbol, for a button that toggles between two actions. **/
	public function show(icon:Icon) {
		symbol.graphics.clear();
		ControlDrawing.buttonSymbol(new GraphicsPen(symbol.graphics), icon, size, skin);
	}
}
