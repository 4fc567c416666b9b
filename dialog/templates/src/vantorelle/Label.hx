package vantorelle;

import flash.text.TextField;
import flash.text.TextFieldAutoSize;
import flash.text.TextFormat;
import flash.text.TextFormatAlign;

/** Text that is looked at, never selected or typed into. **/
class Label {
	public static function make(size:Float, colour:Int, bold:Bool = false):TextField {
		var field = new TextField();
		field.selectable = false;
		field.mouseEnabled = false;
		field.autoSize = TextFieldAutoSize.LEFT;
		var format = new TextFormat("_sans", size, colour, bold);
		format.align = TextFormatAlign.LEFT;
		field.defaultTextFormat = format;
		return field;
	}

	/** Sets the text and puts the field's centre at (x, y). **/
	public static function centre(field:TextField, text:String, x:Float, y:Float) {
		field.text = text;
		field.x = x - field.width / 2;
		field.y = y - field.height / 2;
	}
}
