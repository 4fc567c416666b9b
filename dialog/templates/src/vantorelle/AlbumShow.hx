package vantorelle;

/**
	Where an album stands: which picture shows and whether it is playing.
	The movie turns these changes into pictures, music and timers.
**/
class AlbumShow {
	public var index(default, null):Int = 0;
	public var playing(default, null):Bool = false;

	var count:Int;
	var loop:Bool;

	public function new(count:Int, loop:Bool) {
		this.count = count;
		this.loop = loop;
	}

	/** "n/total", counting from one; "0/0" for an album without pictures. **/
	public function counter():String {
		return count == 0 ? "0/0" : (index + 1) + "/" + count;
	}

	/** Nothing plays without pictures. **/
	public function play():Bool {
		if (count == 0 || playing)
			return false;
		playing = true;
		return true;
	}

	public function pause() {
		playing = false;
	}

	public function stop() {
		playing = false;
		index = 0;
	}

	/** Steps are for a show that is standing still; returns whether the picture changed. **/
	public function back():Bool {
		if (playing || count == 0)
			return false;
		index = (index + count - 1) % count;
		return true;
	}

	public function forward():Bool {
		if (playing || count == 0)
			return false;
		index = (index + 1) % count;
		return true;
	}

	/** The timer's step: the next picture, or the end of the show after the last one without a loop. **/
	public function advance():Bool {
		if (!playing)
			return false;
		if (index + 1 < count) {
			index++;
			return true;
		}
		if (loop && count > 1) {
			index = 0;
			return true;
		}
		if (!loop)
			playing = false;
		return false;
	}
}
