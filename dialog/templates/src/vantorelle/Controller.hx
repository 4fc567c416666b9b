package vantorelle;

import flash.display.Sprite;
import flash.events.Event;
import flash.text.TextField;

/** The bar under a video or sound: play/pause, stop, progress, time and volume. **/
class Controller extends Sprite {
	public static inline var barHeight = 32;
	public static inline var startVolume = 0.8;

	static var skin:Skin = {panel: 0x2B2B2B, button: 0x4A4A4A, symbol: 0xFFFFFF, track: 0x5A5A5A, fill: 0x3C9BE8, knob: 0xEEEEEE, text: 0xFFFFFF, round: false};

	var media:Media;
	var toggle:IconButton;
	var progress:Slider;
	var time:TextField;

	public function new(media:Media, width:Float) {
		super();
		this.media = media;
		graphics.beginFill(skin.panel);
		graphics.drawRect(0, 0, width, barHeight);
		graphics.endFill();
		var size = barHeight - 10;
		toggle = new IconButton(Play, size, skin, togglePlay);
		toggle.x = 5;
		toggle.y = 5;
		addChild(toggle);
		var stop = new IconButton(Stop, size, skin, function() media.stop());
		stop.x = 10 + size;
		stop.y = 5;
		addChild(stop);
		var volumeLength = Math.min(60, width * 0.15);
		time = Label.make(11, skin.text);
		time.text = TimeText.of(0, 0);
		var timeWidth = time.width;
		var progressStart = stop.x + size + 10;
		var progressLength = width - progressStart - timeWidth - volumeLength - 40;
		progress = new Slider(progressLength, 6, skin, function(_) {}, seekTo);
		progress.x = progressStart;
		progress.y = (barHeight - 6) / 2;
		addChild(progress);
		time.x = progressStart + progressLength + 8;
		time.y = (barHeight - time.height) / 2;
		addChild(time);
		var volume = new Slider(volumeLength, 6, skin, media.setVolume, media.setVolume);
		volume.x = width - volumeLength - 10;
		volume.y = (barHeight - 6) / 2;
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
