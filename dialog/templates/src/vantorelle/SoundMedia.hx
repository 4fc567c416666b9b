package vantorelle;

import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.media.Sound;
import flash.media.SoundChannel;
import flash.media.SoundTransform;
import flash.net.URLRequest;

/** A sound file, loaded whole, silent until played. **/
class SoundMedia implements Media {
	public var loaded(default, null):Bool = false;
	public var looping:Bool = false;
	public var ended:Void->Void = function() {};

	var sound:Sound;
	var channel:SoundChannel;
	var resumeAt:Float = 0;
	var volume:Float;

	public function new(file:String, volume:Float) {
		this.volume = volume;
		sound = new Sound();
		sound.addEventListener(Event.COMPLETE, function(_) loaded = true);
		// A missing file leaves a player that shows zeros and plays nothing.
		sound.addEventListener(IOErrorEvent.IO_ERROR, function(_) {});
		if (file != "")
			sound.load(new URLRequest(FileUrl.of(file)));
	}

	public function position():Float {
		return (channel != null ? channel.position : resumeAt) / 1000;
	}

	public function length():Float {
		return loaded ? sound.length / 1000 : 0;
	}

	public function playing():Bool {
		return channel != null;
	}

	public function play() {
		if (channel != null)
			return;
		channel = sound.play(resumeAt, 0, new SoundTransform(volume));
		// Flash gives no channel when it has no sound device or nothing to play.
		if (channel != null)
			channel.addEventListener(Event.SOUND_COMPLETE, finished);
	}

	public function pause() {
		if (channel == null)
			return;
		resumeAt = channel.position;
		silence();
	}

	public function stop() {
		silence();
		resumeAt = 0;
	}

	public function seek(seconds:Float) {
		var wasPlaying = channel != null;
		silence();
		resumeAt = Math.max(0, seconds * 1000);
		if (wasPlaying)
			play();
	}

	public function setVolume(volume:Float) {
		this.volume = volume;
		if (channel != null)
			channel.soundTransform = new SoundTransform(volume);
	}

	function silence() {
		if (channel == null)
			return;
		channel.removeEventListener(Event.SOUND_COMPLETE, finished);
		channel.stop();
		channel = null;
	}

	function finished(_) {
		stop();
		if (looping)
			play();
		ended();
	}
}
