import flash.display.Sprite;
import flash.events.Event;
import flash.text.TextField;
import vantorelle.IconButton;
import vantorelle.Label;
import vantorelle.Movie;
import vantorelle.Mp3Looks;
import vantorelle.Query;
import vantorelle.Skin;
import vantorelle.Slider;
import vantorelle.SoundMedia;
import vantorelle.TimeText;

/**
	The small MP3 player: the song's title, Play, Pause and Stop, a progress bar
	and a volume bar to drag, and the time. The build picks its look.
**/
class StyledMp3Player {
	static inline var startVolume = 0.8;

	var media:SoundMedia;
	var progress:Slider;
	var time:TextField;

	static function main() {
		new StyledMp3Player(flash.Lib.current, Mp3Looks.get(Movie.look), Movie.width, Movie.height);
	}

	function new(root:Sprite, skin:Skin, width:Int, height:Int) {
		var file = Query.ofMovie(root).text("file", "");
		media = new SoundMedia(file, startVolume);
		root.graphics.beginFill(skin.panel);
		root.graphics.drawRoundRect(0, 0, width, height, 12, 12);
		root.graphics.endFill();
		var row = height / 3;
		time = Label.make(10, skin.text);
		time.text = TimeText.of(0, 0);
		time.x = width - time.width - 4;
		time.y = (row - time.height) / 2 + 1;
		root.addChild(time);
		var title = Label.make(10, skin.text, true);
		title.autoSize = flash.text.TextFieldAutoSize.NONE;
		title.width = time.x - 8;
		title.height = time.height;
		title.text = file;
		title.x = 4;
		title.y = time.y;
		root.addChild(title);
		progress = new Slider(width - 16, 5, skin, function(_) {}, seekTo);
		progress.x = 8;
		progress.y = row + (row - 5) / 2;
		root.addChild(progress);
		var size = row - 4;
		var x = 6.0;
		for (button in [new IconButton(Play, size, skin, media.play), new IconButton(Pause, size, skin, media.pause),
			new IconButton(Stop, size, skin, media.stop)]) {
			button.x = x;
			button.y = row * 2 + 1;
			root.addChild(button);
			x += size + 4;
		}
		var speaker = new Sprite();
		vantorelle.IconPainter.paint(speaker.graphics, Speaker, size * 0.6, skin.text);
		speaker.x = width * 0.55;
		speaker.y = row * 2.5;
		root.addChild(speaker);
		var volume = new Slider(width * 0.45 - 20, 4, skin, media.setVolume, media.setVolume);
		volume.x = speaker.x + size * 0.6;
		volume.y = row * 2.5 - 2;
		volume.set(startVolume);
		root.addChild(volume);
		root.addEventListener(Event.ENTER_FRAME, function(_) refresh());
	}

	function seekTo(fraction:Float) {
		if (media.length() > 0)
			media.seek(fraction * media.length());
	}

	function refresh() {
		var length = media.length();
		progress.set(length > 0 ? media.position() / length : 0);
		time.text = TimeText.of(length > 0 ? media.position() : 0, length);
	}
}
