package vantorelle;

/** How the players' controls look, drawn alike in a movie and in the dialog's preview of it. **/
class ControlDrawing {
	/** A slider's track, and its fill up to `value` (0 to 1). **/
	public static function sliderBar(pen:Pen, length:Float, thickness:Float, skin:Skin, value:Float) {
		pen.beginFill(skin.track);
		pen.drawRoundRect(0, 0, length, thickness, thickness, thickness);
		pen.endFill();
		pen.beginFill(skin.fill);
		pen.drawRoundRect(0, 0, Math.max(thickness, length * value), thickness, thickness, thickness);
		pen.endFill();
	}

	/** A slider's knob, around (0, 0). **/
	public static function sliderKnob(pen:Pen, thickness:Float, skin:Skin) {
		pen.beginFill(skin.knob);
		pen.drawCircle(0, 0, thickness * 0.9);
		pen.endFill();
	}

	/** A push button's face, from (0, 0). **/
	public static function buttonFace(pen:Pen, size:Float, skin:Skin) {
		pen.beginFill(skin.button);
		if (skin.round)
			pen.drawCircle(size / 2, size / 2, size / 2);
		else
			pen.drawRoundRect(0, 0, size, size, size * 0.3, size * 0.3);
		pen.endFill();
	}

	/** A push button's symbol, around (0, 0), the button's centre. **/
	public static function buttonSymbol(pen:Pen, icon:Icon, size:Float, skin:Skin) {
		IconPainter.paint(pen, icon, size * 0.45, skin.symbol);
	}
}
