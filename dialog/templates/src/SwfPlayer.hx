import flash.display.Loader;
import flash.display.Shape;
import flash.display.Sprite;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.SecurityErrorEvent;
import flash.net.URLRequest;
import flash.system.ApplicationDomain;
import flash.system.LoaderContext;
import flash.text.TextField;
import vantorelle.FileUrl;
import vantorelle.Fit;
import vantorelle.Label;
import vantorelle.Movie;
import vantorelle.Query;

/** Shows the movie named by "file", fitted into the stage by its own frame size "w" × "h". **/
class SwfPlayer {
	static function main() {
		var root = flash.Lib.current;
		var query = Query.ofMovie(root);
		var file = query.text("file", "");
		var fit = new Fit(query.positive("w", 550), query.positive("h", 400), Movie.width, Movie.height);
		var loader = new Loader();
		loader.x = fit.x;
		loader.y = fit.y;
		loader.scaleX = loader.scaleY = fit.scale;
		root.addChild(loader);
		// A movie may draw beyond its own frame; that must not spill over the bands beside it.
		var mask = new Shape();
		mask.graphics.beginFill(0);
		mask.graphics.drawRect(fit.x, fit.y, fit.width, fit.height);
		mask.graphics.endFill();
		root.addChild(mask);
		loader.mask = mask;
		var mark = loadingMark();
		root.addChild(mark);
		var info = loader.contentLoaderInfo;
		info.addEventListener(Event.COMPLETE, function(_) root.removeChild(mark));
		// A file that cannot be read leaves the mark, the only thing there is to see.
		info.addEventListener(IOErrorEvent.IO_ERROR, function(_) {});
		info.addEventListener(SecurityErrorEvent.SECURITY_ERROR, function(_) {});
		// The movie gets classes of its own: one built with the same tools as this player
		// would otherwise find this player's classes and draw into this player.
		if (file != "")
			loader.load(new URLRequest(FileUrl.of(file)), new LoaderContext(false, new ApplicationDomain()));
	}

	static function loadingMark():Sprite {
		var mark = new Sprite();
		var name:TextField = Label.make(28, 0xFFFFFF, true);
		Label.centre(name, "Vantorelle", Movie.width / 2, Movie.height / 2);
		mark.graphics.beginFill(0x3A3A3A, 0.85);
		mark.graphics.drawRoundRect(name.x - 16, name.y - 10, name.width + 32, name.height + 20, 14, 14);
		mark.graphics.endFill();
		mark.addChild(name);
		return mark;
	}
}
