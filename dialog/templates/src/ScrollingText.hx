import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.SecurityErrorEvent;
import flash.net.URLLoader;
import flash.net.URLLoaderDataFormat;
import flash.net.URLRequest;
import flash.text.TextField;
import flash.text.TextFormat;
import flash.utils.ByteArray;
import vantorelle.FileUrl;
import vantorelle.Movie;
import vantorelle.Query;
import vantorelle.ScrollBar;
import vantorelle.TextFile;

/** Shows the text file named by "file" in the chosen type, with a scroll bar when it is too tall. **/
class ScrollingText {
	static inline var margin = 8;

	static function main() {
		var root = flash.Lib.current;
		var query = Query.ofMovie(root);
		var field = textField(query);
		root.addChild(field);
		var file = query.text("file", "");
		if (file == "")
			return;
		// The bytes are read here rather than by the player, which would guess at
		// their encoding from the machine's settings.
		var loader = new URLLoader();
		loader.dataFormat = URLLoaderDataFormat.BINARY;
		loader.addEventListener(Event.COMPLETE, function(_) show(field, bytesOf(loader.data)));
		loader.addEventListener(IOErrorEvent.IO_ERROR, function(_) {});
		loader.addEventListener(SecurityErrorEvent.SECURITY_ERROR, function(_) {});
		loader.load(new URLRequest(FileUrl.of(file)));
	}

	static function textField(query:Query):TextField {
		var format = new TextFormat(query.nonEmptyText("Font", "Tahoma"), query.positive("Size", 18), query.integer("TextColor", 0xFFFFFF),
			query.flag("Bold"), query.flag("Italic"));
		format.leading = query.integer("Leading", 5);
		var field = new TextField();
		field.defaultTextFormat = format;
		field.multiline = true;
		field.wordWrap = true;
		field.selectable = false;
		field.x = margin;
		field.y = margin;
		field.width = Movie.width - margin * 2;
		field.height = Movie.height - margin * 2;
		return field;
	}

	static function bytesOf(data:ByteArray):Array<Int> {
		var bytes = new Array<Int>();
		data.position = 0;
		while (data.bytesAvailable > 0)
			bytes.push(data.readUnsignedByte());
		return bytes;
	}

	static function show(field:TextField, bytes:Array<Int>) {
		field.text = TextFile.lines(TextFile.decode(bytes));
		if (field.maxScrollV <= 1)
			return;
		// The bar takes its room from the text, which then wraps anew.
		field.width = Movie.width - margin * 2 - ScrollBar.thickness - 4;
		var bar = new ScrollBar(field, Movie.height - margin * 2);
		bar.x = Movie.width - margin - ScrollBar.thickness;
		bar.y = margin;
		flash.Lib.current.addChild(bar);
	}
}
