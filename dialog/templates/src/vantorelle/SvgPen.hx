package vantorelle;

/**
	A pen that writes SVG path elements. As in Flash, everything drawn between beginFill
	and endFill is one filled shape whose overlaps cancel (even-odd), and the line style
	strokes every outline drawn while it is set.
**/
class SvgPen implements Pen {
	var out:StringBuf;
	var path = new StringBuf();
	var fill:Null<Int> = null;
	var stroke:Null<Int> = null;
	var strokeWidth = 1.0;

	public function new(out:StringBuf) {
		this.out = out;
	}

	public function beginFill(colour:Int) {
		flush();
		fill = colour;
	}

	public function endFill() {
		flush();
		fill = null;
	}

	public function lineStyle(thickness:Float, colour:Int) {
		flush();
		stroke = colour;
		// Flash draws a thickness of 0 as a hairline of one pixel.
		strokeWidth = Math.max(thickness, 1);
	}

	public function noLine() {
		flush();
		stroke = null;
	}

	public function moveTo(x:Float, y:Float)
		path.add('M${number(x)} ${number(y)}');

	public function lineTo(x:Float, y:Float)
		path.add('L${number(x)} ${number(y)}');

	public function drawCircle(x:Float, y:Float, radius:Float) {
		var r = number(radius);
		path.add('M${number(x + radius)} ${number(y)}A$r $r 0 1 0 ${number(x - radius)} ${number(y)}A$r $r 0 1 0 ${number(x + radius)} ${number(y)}Z');
	}

	public function drawRect(x:Float, y:Float, width:Float, height:Float)
		path.add('M${number(x)} ${number(y)}H${number(x + width)}V${number(y + height)}H${number(x)}Z');

	public function drawRoundRect(x:Float, y:Float, width:Float, height:Float, ellipseWidth:Float, ellipseHeight:Float) {
		var rx = Math.min(ellipseWidth / 2, width / 2), ry = Math.min(ellipseHeight / 2, height / 2);
		var a = 'A${number(rx)} ${number(ry)} 0 0 1 ';
		path.add('M${number(x + rx)} ${number(y)}H${number(x + width - rx)}${a}${number(x + width)} ${number(y + ry)}');
		path.add('V${number(y + height - ry)}${a}${number(x + width - rx)} ${number(y + height)}');
		path.add('H${number(x + rx)}${a}${number(x)} ${number(y + height - ry)}');
		path.add('V${number(y + ry)}${a}${number(x + rx)} ${number(y)}Z');
	}

	/** Writes what is still pending; call it when the picture is done. **/
	public function flush() {
		var d = path.toString();
		path = new StringBuf();
		if (d == "" || (fill == null && stroke == null))
			return;
		out.add('<path d="$d"');
		out.add(fill == null ? ' fill="none"' : ' fill="${colour(fill)}" fill-rule="evenodd"');
		if (stroke != null)
			out.add(' stroke="${colour(stroke)}" stroke-width="${number(strokeWidth)}" stroke-linecap="round" stroke-linejoin="round"');
		out.add('/>\n');
	}

	public static function colour(rgb:Int):String {
		return "#" + StringTools.hex(rgb & 0xFFFFFF, 6);
	}

	public static function number(value:Float):String {
		return Std.string(Math.round(value * 1000) / 1000);
	}
}
