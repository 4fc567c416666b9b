package vantorelle;

/**
	Where the bar under a video or sound puts its parts: play/pause and stop, the progress
	bar, the time and the volume bar. The bar and the dialog's preview of the plain MP3
	player both place by it.
**/
class ControllerLayout {
	public static inline var barHeight = 32;
	public static inline var startVolume = 0.8;
	public static inline var textSize = 11;
	public static inline var barThickness = 6;
	public static var skin(default, never):Skin = {panel: 0x2B2B2B, button: 0x4A4A4A, symbol: 0xFFFFFF, track: 0x5A5A5A, fill: 0x3C9BE8, knob: 0xEEEEEE, text: 0xFFFFFF, round: false};

	public var buttonSize(default, null):Float = barHeight - 10;
	public var toggleX(default, null):Float = 5;
	public var stopX(default, null):Float;
	public var buttonY(default, null):Float = 5;
	public var progressX(default, null):Float;
	public var progressLength(default, null):Float;
	public var barY(default, null):Float = (barHeight - barThickness) / 2;
	public var timeX(default, null):Float;
	public var volumeX(default, null):Float;
	public var volumeLength(default, null):Float;

	/** `timeWidth`: the width of the time's field, which the progress bar leaves room for. **/
	public function new(width:Float, timeWidth:Float) {
		stopX = 10 + buttonSize;
		volumeLength = Math.min(60, width * 0.15);
		progressX = stopX + buttonSize + 10;
		progressLength = width - progressX - timeWidth - volumeLength - 40;
		timeX = progressX + progressLength + 8;
		volumeX = width - volumeLength - 10;
	}

	public static function drawBar(pen:Pen, width:Float) {
		pen.beginFill(skin.panel);
		pen.drawRect(0, 0, width, barHeight);
		pen.endFill();
	}

	public static function timeY(fieldHeight:Float):Float
		return (barHeight - fieldHeight) / 2;
}
