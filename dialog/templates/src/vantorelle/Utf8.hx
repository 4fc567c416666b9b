package vantorelle;

/** UTF-8 read strictly: a sequence that is not valid is refused, never patched. **/
class Utf8 {
	public static function text(points:Array<Int>):String {
		var out = new StringBuf();
		for (point in points)
			addCodePoint(out, point);
		return out.toString();
	}

	static function addCodePoint(out:StringBuf, point:Int) {
		#if (flash || js)
		// These strings hold UTF-16 units.
		if (point > 0xFFFF) {
			point -= 0x10000;
			out.addChar(0xD800 + (point >> 10));
			out.addChar(0xDC00 + (point & 0x3FF));
			return;
		}
		#end
		out.addChar(point);
	}

	/** The code points of a UTF-8 sequence, or null when it is not valid UTF-8. **/
	public static function codePoints(bytes:Array<Int>):Null<Array<Int>> {
		var points = new Array<Int>();
		var i = 0;
		while (i < bytes.length) {
			var lead = bytes[i];
			var extra = lead < 0x80 ? 0 : lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
			if (extra < 0 || i + extra >= bytes.length)
				return null;
			var point = extra == 0 ? lead : lead & (0x3F >> extra);
			for (k in 1...extra + 1) {
				var next = bytes[i + k];
				if (next & 0xC0 != 0x80)
					return null;
				point = (point << 6) | (next & 0x3F);
			}
			if (isOverlongOrSurrogate(point, extra))
				return null;
			points.push(point);
			i += extra + 1;
		}
		return points;
	}

	static function isOverlongOrSurrogate(point:Int, extra:Int):Bool {
		var smallest = [0, 0x80, 0x800, 0x10000][extra];
		return point < smallest || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF;
	}
}
