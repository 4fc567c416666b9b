import flash.display.Sprite;
import flash.events.MouseEvent;
import flash.net.URLRequest;
import vantorelle.Movie;
import vantorelle.Query;

/** A picture button that opens the address in "url" in a new browser window. **/
class BrowserButton {
	static function main() {
		var root = flash.Lib.current;
		var address = Query.ofMovie(root).text("url", "");
		var button = new Sprite();
		drawGlobe(button, Movie.width, Movie.height);
		root.addChild(button);
		// Without an address there is nothing to open, so nothing invites a click.
		if (address == "")
			return;
		button.buttonMode = true;
		button.useHandCursor = true;
		button.addEventListener(MouseEvent.CLICK, function(_) {
			flash.Lib.getURL(new URLRequest(address), "_blank");
		});
	}

	static function drawGlobe(button:Sprite, width:Int, height:Int) {
		var g = button.graphics;
		var cx = width / 2, cy = height / 2;
		var r = Math.min(width, height) / 2 - 3;
		g.beginFill(0x2F7FD8);
		g.lineStyle(2, 0x1B4F8F);
		g.drawCircle(cx, cy, r);
		g.endFill();
		g.lineStyle(1.5, 0xFFFFFF, 0.85);
		g.drawEllipse(cx - r * 0.45, cy - r, r * 0.9, r * 2);
		g.moveTo(cx, cy - r);
		g.lineTo(cx, cy + r);
		g.moveTo(cx - r, cy);
		g.lineTo(cx + r, cy);
		var lat = r * 0.5, half = Math.sqrt(r * r - lat * lat);
		g.moveTo(cx - half, cy - lat);
		g.lineTo(cx + half, cy - lat);
		g.moveTo(cx - half, cy + lat);
		g.lineTo(cx + half, cy + lat);
	}
}
