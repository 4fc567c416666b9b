package vantorelle;

import flash.events.Event;

/** Runs `update` from 0 to 1 over some seconds of the player's clock, then `done`. **/
class Tween {
	var seconds:Float;
	var ease:Float->Float;
	var update:Float->Void;
	var done:Void->Void;
	var started:Int;
	var running = true;

	public function new(seconds:Float, ease:Float->Float, update:Float->Void, done:Void->Void) {
		this.seconds = seconds;
		this.ease = ease;
		this.update = update;
		this.done = done;
		started = flash.Lib.getTimer();
		update(ease(0));
		flash.Lib.current.addEventListener(Event.ENTER_FRAME, step);
	}

	/** Jumps to the end at once. **/
	public function finish() {
		if (!running)
			return;
		running = false;
		flash.Lib.current.removeEventListener(Event.ENTER_FRAME, step);
		update(1);
		done();
	}

	function step(_) {
		var t = (flash.Lib.getTimer() - started) / (seconds * 1000);
		if (t >= 1)
			finish();
		else
			update(ease(t));
	}
}
