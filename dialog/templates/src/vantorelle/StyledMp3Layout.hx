package vantorelle;

/**
	Where the small MP3 player puts its parts on a stage: the title and the time on the top
	row, the progress bar on the middle one, the buttons, the speaker and the volume bar on
	the bottom one. The player and the dialog's preview of it both place by it.
**/
class StyledMp3Layout {
	public static inline var textSize = 10;
	public static inline var progressThickness = 5;
	public static inline var volumeThickness = 4;
	public static inline var startVolume = 0.8;
	public static var buttons(default, never):Array<Icon> = [Play, Pause, Stop];

	public var width(default, null):Float;
	public var height(default, null):Float;
	public var row(default, null):Float;
	public var buttonSize(default, null):Float;
	public var speakerX(default, null):Float;
	public var speakerY(default, null):Float;
	public var speakerSize(default, null):Float;
	public var progressLength(default, null):Float;
	public var volumeLength(default, null):Float;

	public function new(width:Float, height:Float) {
		this.width = width;
		this.height = height;
		row = height / 3;
		buttonSize = row - 4;
		speakerX = width * 0.55;
		speakerY = row * 2.5;
		speakerSize = buttonSize * 0.6;
		progressLength = width - 16;
		volumeLength = width * 0.45 - 20;
	}

	public function drawPanel(pen:Pen, skin:Skin) {
		pen.beginFill(skin.panel);
		pen.drawRoundRect(0, 0, width, height, 12, 12);
		pen.endFill();
	}

	/** The time's left edge and top, for a field of the size the text takes. **/
	public function timeX(fieldWidth:Float):Float
		return width - fieldWidth - 4;

	public function timeY(fieldHeight:Float):Float
		return (row - fieldHeight) / 2 + 1;

	public inline function titleX():Float
		return 4;

	public function buttonX(index:Int):Float
		return 6 + index * (buttonSize + 4);

	public function buttonY():Float
		return row * 2 + 1;

	public function progressX():Float
		return 8;

	public function progressY():Float
		return row + (row - progressThickness) / 2;

	public function volumeX():Float
		return speakerX + speakerSize;

	public function volumeY():Float
		return row * 2.5 - 2;
}
