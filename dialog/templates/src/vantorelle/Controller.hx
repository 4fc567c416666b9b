package vantorelle;

import flash.display.Sprite;
import flash.events.Event;
import flash.text.TextField;

/** The bar under a video or sound: play/pause, stop, progress, time and volume. **/
class Controller extends Sprite {
	public static inline var barHeight = ControllerLayout.barHeight;
	public static inline var startVolume = ControllerLayout.startVolume;

	var media:Media;
	var toggle:IconButton;
	var progress:Slider;
	var time:TextField;

	public function new(media:Media, width:Float) {
		super();
		this.media = media;
		var skin = ControllerLayout.skin;
		ControllerLayout.drawBar(new GraphicsPen(graphics), width);
		time = Label.make(ControllerLayout.textSize, skin.text);
		time.text = TimeText.of(0, 0);
		var layout = new ControllerLayout(width, time.width);
		var size = layout.buttonSize;
		toggle = new IconButton(Play, size, skin, togglePlay);
		toggle.x = layout.toggleX;
		toggle.y = layout.buttonY;
		addChild(toggle);
		var stop = new IconButton(Stop, size, skin, function() media.stop());
		stop.x = layout.stopX;
		stop.y = layout.buttonY;
		addChild(stop);
		progress = new Slider(layout.progressLength, ControllerLayout.barThickness, skin, function(_) {}, seekTo);
		progress.x = layout.progressX;
		progress.y = layout.barY;
		addChild(progress);
		time.x = layout.timeX;
		time.y = ControllerLayout.timeY(time.height);
		addChild(time);
		var volume = new Slider(layout.volumeLength, ControllerLayout.barThickness, skin, media.setVolume, media.setVolume);
		volume.x = layout.volumeX;
		volume.y = layout.barY;
		volume.set(startVolume);
		addChild(volume);
		addEventListener(Event.ENTER_FRAME, function(_) refresh());
	}

	function togglePlay() {
		if (media.playing())
			media.pause();
		else
			media.play();
		refresh();
	}

	function seekTo(fraction:Float) {
		if (media.length() > 0)
			media.seek(fraction * media.length());
	}

	function refresh() {
		toggle.show(media.playing() ? Pause : Play);
		var length = media.length();
		progress.set(length > 0 ? media.position() / length : 0);
		time.text = TimeText.of(media.position(), length);
	}
}
