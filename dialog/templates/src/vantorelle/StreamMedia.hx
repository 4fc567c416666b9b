package vantorelle;

import flash.events.AsyncErrorEvent;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.NetStatusEvent;
import flash.media.SoundTransform;
import flash.media.Video;
import flash.net.NetConnection;
import flash.net.NetStream;

/**
	A video file played from the disk, paused on its first picture until played.
	Some players read nothing of a stream that is paused before its data comes, so
	the stream starts muted and is held when its metadata arrives, or at the latest
	when its clock has started.
**/
class StreamMedia implements Media {
	public var sized:Float->Float->Void = function(_, _) {};

	var stream:NetStream;
	var duration:Float = 0;
	var running:Bool = false;
	var stopped:Bool = true;
	var held:Bool = false;
	var volume:Float;

	public function new(file:String, video:Video, volume:Float) {
		var connection = new NetConnection();
		connection.connect(null);
		stream = new NetStream(connection);
		stream.client = {onMetaData: metaData, onCuePoint: function(_) {}, onXMPData: function(_) {}};
		stream.addEventListener(NetStatusEvent.NET_STATUS, status);
		stream.addEventListener(AsyncErrorEvent.ASYNC_ERROR, function(_) {});
		stream.addEventListener(IOErrorEvent.IO_ERROR, function(_) {});
		this.volume = volume;
		stream.soundTransform = new SoundTransform(0);
		video.attachNetStream(stream);
		if (file == "")
			return;
		stream.play(FileUrl.of(file));
		flash.Lib.current.addEventListener(Event.ENTER_FRAME, holdOnceStarted);
	}

	function holdOnceStarted(_) {
		if (!held && stream.time <= 0)
			return;
		flash.Lib.current.removeEventListener(Event.ENTER_FRAME, holdOnceStarted);
		hold();
	}

	public function position():Float {
		return stopped ? 0 : stream.time;
	}

	public function length():Float {
		return duration;
	}

	public function playing():Bool {
		return running;
	}

	public function play() {
		hold();
		running = true;
		stopped = false;
		stream.resume();
	}

	public function pause() {
		running = false;
		stream.pause();
	}

	public function stop() {
		running = false;
		stopped = true;
		stream.pause();
		stream.seek(0);
	}

	public function seek(seconds:Float) {
		stopped = false;
		stream.seek(Math.max(0, seconds));
	}

	public function setVolume(volume:Float) {
		this.volume = volume;
		if (held)
			stream.soundTransform = new SoundTransform(volume);
	}

	function hold() {
		if (held)
			return;
		held = true;
		stream.pause();
		stream.seek(0);
		stream.soundTransform = new SoundTransform(volume);
	}

	function metaData(data:Dynamic) {
		hold();
		if (data.duration != null)
			duration = data.duration;
		if (data.width != null && data.height != null && data.width > 0 && data.height > 0)
			sized(data.width, data.height);
	}

	function status(event:NetStatusEvent) {
		if (event.info.code == "NetStream.Play.Stop" && running)
			stop();
	}
}
