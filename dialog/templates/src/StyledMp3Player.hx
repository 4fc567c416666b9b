import flash.display.Sprite;
import flash.events.Event;
import flash.text.TextField;
import vantorelle.GraphicsPen;
import vantorelle.IconButton;
import vantorelle.IconPainter;
import vantorelle.Label;
import vantorelle.Movie;
import vantorelle.Mp3Looks;
import vantorelle.Query;
import vantorelle.Skin;
import vantorelle.Slider;
import vantorelle.SoundMedia;
import vantorelle.StyledMp3Layout;
import vantorelle.TimeText;

/**
	The small MP3 player: the song's title, Play, Pause and Stop, a progress bar
	and a volume bar to drag, and the time. The build picks its look.
**/
class StyledMp3Player {
	var media:SoundMedia;
	var progress:Slider;
	var time:TextField;

	static function main() {
		new StyledMp3Player(flash.Lib.current, Mp3Looks.get(Movie.look), Movie.width, Movie.height);
	}

	function new(root:Sprite, skin:Skin, width:Int, height:Int) {
		var file = Query.ofMovie(root).text("file", "");
		var layout = new StyledMp3Layout(width, height);
		media = new SoundMedia(file, StyledMp3Layout.startVolume);
		layout.drawPanel(new GraphicsPen(root.graphics), skin);
		time = Label.make(StyledMp3Layout.textSize, skin.text);
		time.text = TimeText.of(0, 0);
		time.x = layout.timeX(time.width);
		time.y = layout.timeY(time.height);
		root.addChild(time);
		var title = Label.make(StyledMp3Layout.textSize, skin.text, true);
		title.autoSize = flash.text.TextFieldAutoSize.NONE;
		title.width = time.x - 8;
		title.height = time.height;
		title.text = file;
		title.x = layout.titleX();
		title.y = time.y;
		root.addChild(title);
		progress = new Slider(layout.progressLength, StyledMp3Layout.progressThickness, skin, function(_) {}, seekTo);
		progress.x = layout.progressX();
		progress.y = layout.progressY();
		root.addChild(progress);
		var actions = [media.play, media.pause, media.stop];
		for (index in 0...StyledMp3Layout.buttons.length) {
			var button = new IconButton(StyledMp3Layout.buttons[index], layout.buttonSize, skin, actions[index]);
			button.x = layout.buttonX(index);
			button.y = layout.buttonY();
			root.addChild(button);
		}
		var speaker = new Sprite();
		IconPainter.paint(new GraphicsPen(speaker.graphics), Speaker, layout.speakerSize, skin.text);
		speaker.x = layout.speakerX;
		speaker.y = layout.speakerY;
		root.addChild(speaker);
		var volume = new Slider(layout.volumeLength, StyledMp3Layout.volumeThickness, skin, media.setVolume, media.setVolume);
		volume.x = layout.volumeX();
		volume.y = layout.volumeY();
		volume.set(StyledMp3Layout.startVolume);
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
