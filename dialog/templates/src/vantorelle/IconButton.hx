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
		paintFace(skin.button);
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
		IconPainter.paint(symbol.graphics, icon, size * 0.45, skin.symbol);
	}

	function paintFace(colour:Int) {
		graphics.clear();
		graphics.beginFill(colour);
		if (skin.round)
			graphics.drawCircle(size / 2, size / 2, size / 2);
		else
			graphics.drawRoundRect(0, 0, size, size, size * 0.3, size * 0.3);
		graphics.endFill();
	}
}
