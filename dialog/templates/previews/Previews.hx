import haxe.Json;
import sys.io.File;
import vantorelle.ClockDrawing;
import vantorelle.ClockFace;
import vantorelle.ControlDrawing;
import vantorelle.ControllerLayout;
import vantorelle.IconPainter;
import vantorelle.Mp3Looks;
import vantorelle.Skin;
import vantorelle.StyledMp3Layout;
import vantorelle.SvgPen;
import vantorelle.TimeText;

typedef Movie = {file:String, program:String, look:Int, width:Int, height:Int, background:String};

/**
	Writes the dialog's previews of the MP3 players and the clocks as SVG files, one per movie
	of the catalogue, drawn by the players' own drawing code from their own looks: the stage
	at the preview's size, as the player shows it before anything plays, the clocks at a
	fixed moment.

	haxe -cp dialog/templates/src -cp dialog/templates/previews --run Previews CATALOGUE OUTDIR
**/
class Previews {
	public static inline var clockSide = 50;
	public static inline var playerWidth = 160;
	public static inline var playerHeight = 40;

	/** The moment the clock previews show, on the computer's clock: hands well apart. **/
	public static var moment(default, never) = new Date(2026, 2, 1, 10, 9, 36);

	static function main() {
		var args = Sys.args();
		if (args.length != 2) {
			Sys.stderr().writeString("usage: Previews CATALOGUE OUTDIR\n");
			Sys.exit(64);
		}
		var movies:Array<Movie> = Json.parse(File.getContent(args[0])).movies;
		for (movie in movies) {
			var picture = switch (movie.program) {
				case "Clock": {name: "clock", svg: clock(movie)};
				case "Mp3Player": {name: "mp3player", svg: plainMp3Player(movie)};
				case "StyledMp3Player": {name: "mp3player", svg: styledMp3Player(movie)};
				default: null;
			}
			if (picture != null)
				File.saveContent('${args[1]}/${picture.name}${twoDigits(movie.look)}.svg', picture.svg);
		}
	}

	static function clock(movie:Movie):String {
		var out = stage(movie, clockSide, clockSide);
		var drawing = new ClockDrawing(movie.look, movie.width, movie.height);
		draw(out, drawing.drawFace);
		for (numeral in drawing.numerals())
			centredText(out, numeral, drawing.numeralSize(), drawing.look.markColour, true);
		if (drawing.showsDate) {
			centredText(out, drawing.weekday(moment), drawing.dateSize(), drawing.look.text, true);
			centredText(out, drawing.date(moment), drawing.dateSize(), drawing.look.text, false);
		}
		var hours = moment.getHours(), minutes = moment.getMinutes(), seconds = moment.getSeconds();
		drawAt(out, drawing.cx, drawing.cy, ClockFace.hourAngle(hours, minutes), drawing.drawHourHand);
		drawAt(out, drawing.cx, drawing.cy, ClockFace.minuteAngle(minutes, seconds), drawing.drawMinuteHand);
		drawAt(out, drawing.cx, drawing.cy, ClockFace.secondAngle(seconds), drawing.drawSecondHand);
		draw(out, drawing.drawHub);
		return finish(out);
	}

	/** Style 1: no title until a song is named, and the bar along the bottom. **/
	static function plainMp3Player(movie:Movie):String {
		var out = stage(movie, playerWidth, playerHeight);
		var skin = ControllerLayout.skin;
		var time = TimeText.of(0, 0);
		var timeField = field(time, ControllerLayout.textSize);
		var layout = new ControllerLayout(movie.width, timeField.width);
		out.add('<g transform="translate(0 ${movie.height - ControllerLayout.barHeight})">\n');
		draw(out, function(pen) ControllerLayout.drawBar(pen, movie.width));
		button(out, layout.toggleX, layout.buttonY, layout.buttonSize, Play, skin);
		button(out, layout.stopX, layout.buttonY, layout.buttonSize, Stop, skin);
		slider(out, layout.progressX, layout.barY, layout.progressLength, ControllerLayout.barThickness, 0, skin);
		text(out, time, layout.timeX, ControllerLayout.timeY(timeField.height), ControllerLayout.textSize, skin.text, false);
		slider(out, layout.volumeX, layout.barY, layout.volumeLength, ControllerLayout.barThickness, ControllerLayout.startVolume, skin);
		out.add('</g>\n');
		return finish(out);
	}

	/** Styles 2 to 5: no title until a song is named. **/
	static function styledMp3Player(movie:Movie):String {
		var out = stage(movie, playerWidth, playerHeight);
		var skin = Mp3Looks.get(movie.look);
		var layout = new StyledMp3Layout(movie.width, movie.height);
		draw(out, function(pen) layout.drawPanel(pen, skin));
		var time = TimeText.of(0, 0);
		var timeField = field(time, StyledMp3Layout.textSize);
		// The player puts the field's right edge at a fixed place, whatever the type's widths.
		var timeRight = layout.timeX(timeField.width) + timeField.width - 2;
		textAt(out, time, timeRight, layout.timeY(timeField.height) + 2 + StyledMp3Layout.textSize * 0.905, StyledMp3Layout.textSize,
			skin.text, false, "end");
		slider(out, layout.progressX(), layout.progressY(), layout.progressLength, StyledMp3Layout.progressThickness, 0, skin);
		for (index in 0...StyledMp3Layout.buttons.length)
			button(out, layout.buttonX(index), layout.buttonY(), layout.buttonSize, StyledMp3Layout.buttons[index], skin);
		drawAt(out, layout.speakerX, layout.speakerY, 0, function(pen) IconPainter.paint(pen, Speaker, layout.speakerSize, skin.text));
		slider(out, layout.volumeX(), layout.volumeY(), layout.volumeLength, StyledMp3Layout.volumeThickness, StyledMp3Layout.startVolume, skin);
		return finish(out);
	}

	static function button(out:StringBuf, x:Float, y:Float, size:Float, icon:vantorelle.Icon, skin:Skin) {
		drawAt(out, x, y, 0, function(pen) ControlDrawing.buttonFace(pen, size, skin));
		drawAt(out, x + size / 2, y + size / 2, 0, function(pen) ControlDrawing.buttonSymbol(pen, icon, size, skin));
	}

	static function slider(out:StringBuf, x:Float, y:Float, length:Float, thickness:Float, value:Float, skin:Skin) {
		drawAt(out, x, y, 0, function(pen) ControlDrawing.sliderBar(pen, length, thickness, skin, value));
		drawAt(out, x + length * value, y + thickness / 2, 0, function(pen) ControlDrawing.sliderKnob(pen, thickness, skin));
	}

	/**
		The stage scaled to fit the preview and centred in it; what the stage leaves free
		takes its background colour, as the movie's own frame would.
	**/
	static function stage(movie:Movie, width:Int, height:Int):StringBuf {
		var scale = Math.min(width / movie.width, height / movie.height);
		var viewWidth = width / scale, viewHeight = height / scale;
		var left = (movie.width - viewWidth) / 2, top = (movie.height - viewHeight) / 2;
		var n = SvgPen.number;
		var out = new StringBuf();
		out.add('<svg xmlns="http://www.w3.org/2000/svg" width="$width" height="$height" ');
		out.add('viewBox="${n(left)} ${n(top)} ${n(viewWidth)} ${n(viewHeight)}">\n');
		out.add('<rect x="${n(left)}" y="${n(top)}" width="${n(viewWidth)}" height="${n(viewHeight)}" fill="#${movie.background}"/>\n');
		return out;
	}

	static function finish(out:StringBuf):String {
		out.add('</svg>\n');
		return out.toString();
	}

	static function draw(out:StringBuf, painter:vantorelle.Pen->Void) {
		var pen = new SvgPen(out);
		painter(pen);
		pen.flush();
	}

	static function drawAt(out:StringBuf, x:Float, y:Float, rotation:Float, painter:vantorelle.Pen->Void) {
		out.add('<g transform="translate(${SvgPen.number(x)} ${SvgPen.number(y)}) rotate(${SvgPen.number(rotation)})">\n');
		draw(out, painter);
		out.add('</g>\n');
	}

	/**
		The size of a Flash text field that fits a text of the players' sans-serif type (the
		advance widths of DejaVu Sans, Debian's sans-serif) and two pixels of margin on each side.
	**/
	static function field(text:String, size:Float):{width:Float, height:Float} {
		var ems = 0.0;
		for (i in 0...text.length)
			ems += switch (text.charAt(i)) {
				case "0" | "1" | "2" | "3" | "4" | "5" | "6" | "7" | "8" | "9": 0.636;
				case ":" | "/": 0.337;
				case " ": 0.318;
				default: 0.65;
			}
		return {width: ems * size + 4, height: size * 1.15 + 4};
	}

	/** A text whose field's top left corner is (x, y). **/
	static function text(out:StringBuf, text:String, x:Float, y:Float, size:Float, colour:Int, bold:Bool) {
		textAt(out, text, x + 2, y + 2 + size * 0.905, size, colour, bold, "start");
	}

	static function centredText(out:StringBuf, text:ClockText, size:Float, colour:Int, bold:Bool) {
		textAt(out, text.text, text.x, text.y + size * 0.33, size, colour, bold, "middle");
	}

	static function textAt(out:StringBuf, text:String, x:Float, baseline:Float, size:Float, colour:Int, bold:Bool, anchor:String) {
		var n = SvgPen.number;
		out.add('<text x="${n(x)}" y="${n(baseline)}" font-family="sans-serif" font-size="${n(size)}"');
		out.add(' fill="${SvgPen.colour(colour)}" text-anchor="$anchor"${bold ? ' font-weight="bold"' : ''}>');
		out.add(StringTools.htmlEscape(text) + '</text>\n');
	}

	static function twoDigits(n:Int):String {
		return n < 10 ? "0" + n : Std.string(n);
	}
}
