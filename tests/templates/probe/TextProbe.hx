import flash.display.StageAlign;
import flash.display.StageScaleMode;
import vantorelle.ClockLooks;
import vantorelle.Label;
import vantorelle.Mp3Looks;
import vantorelle.Query;
import vantorelle.TextFile;

/**
	Draws one text as the players draw their labels, on a plain ground, so that a test can
	tell what a player wrote by comparing pixels. "text", "x", "y" (its centre), "size",
	"bold", "colour" and "background"; "left" or "right", when given, puts that edge of
	the text there instead; "heightOf" (with "width") gives the field the height of that
	text instead of its own. "clock" takes the text and ground colours of that clock's look, "mp3" those
	of that MP3 player's look, on its panel. The stage is not scaled: a pixel here is a
	pixel of the player. With "Font", it writes instead as the scrolling text writes its
	file's text: that player's own text field, from the same variables ("Font", "Size",
	"Leading", "TextColor", "Bold", "Italic"), on a stage "width" × "height".
**/
class TextProbe {
	static function main() {
		var root = flash.Lib.current;
		root.stage.scaleMode = StageScaleMode.NO_SCALE;
		root.stage.align = StageAlign.TOP_LEFT;
		var query = Query.ofMovie(root);
		var colour = query.integer("colour", 0);
		var background = query.integer("background", 0xFFFFFF);
		var clock = query.integer("clock", 0);
		if (clock > 0) {
			colour = ClockLooks.get(clock).text;
			background = ClockLooks.get(clock).face;
		}
		root.graphics.beginFill(background);
		root.graphics.drawRect(0, 0, 800, 600);
		root.graphics.endFill();
		var mp3 = query.integer("mp3", 0);
		if (mp3 > 0) {
			var skin = Mp3Looks.get(mp3);
			colour = skin.text;
			root.graphics.beginFill(skin.panel);
			root.graphics.drawRoundRect(0, 0, 240, 60, 12, 12);
			root.graphics.endFill();
		}
		if (query.text("Font", "") != "") {
			root.addChild(scrollingText(query));
			return;
		}
		var field = Label.make(Std.parseFloat(query.text("size", "12")), colour, query.flag("bold"));
		root.addChild(field);
		Label.centre(field, query.text("text", ""), Std.parseFloat(query.text("x", "0")), Std.parseFloat(query.text("y", "0")));
		// A player may size a field by another text of the same line before it writes,
		// as the MP3 players size the title by the time display: "heightOf" takes that
		// text's height (in plain type of the same size), "width" the field's width.
		// Ruffle drawing through the browser places a line in a field sized first half a
		// pixel away from one in a field that sizes itself to its text.
		var heightOf = query.text("heightOf", "");
		if (heightOf != "") {
			var other = Label.make(Std.parseFloat(query.text("size", "12")), colour);
			other.text = heightOf;
			field.text = "";
			field.autoSize = flash.text.TextFieldAutoSize.NONE;
			field.width = Std.parseFloat(query.text("width", "100"));
			field.height = other.height;
			field.text = query.text("text", "");
			field.y = Std.parseFloat(query.text("y", "0")) - other.height / 2;
		}
		var left = query.text("left", ""), right = query.text("right", "");
		if (left != "")
			field.x = Std.parseFloat(left);
		if (right != "")
			field.x = Std.parseFloat(right) - field.width;
	}

	static function scrollingText(query:Query):flash.text.TextField {
		var field = @:privateAccess ScrollingText.textField(query);
		var margin = @:privateAccess ScrollingText.margin;
		field.width = Std.parseFloat(query.text("width", "0")) - margin * 2;
		field.height = Std.parseFloat(query.text("height", "0")) - margin * 2;
		field.text = TextFile.lines(query.text("text", ""));
		return field;
	}
}
