package vantorelle;

/** Something that plays over time: a sound or a video. Times are in seconds. **/
interface Media {
	/** Zero while stopped. **/
	function position():Float;

	/** Zero until it is known. **/
	function length():Float;

	function playing():Bool;
	function play():Void;
	function pause():Void;
	function stop():Void;
	function seek(seconds:Float):Void;

	/** 0 to 1. **/
	function setVolume(volume:Float):Void;
}
