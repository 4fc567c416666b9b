package vantorelle;

/**
	The text of a file as its bytes came. The dialog writes UTF-8 behind a byte
	order mark; UTF-16 with its mark and unmarked UTF-8 are read too. Bytes that
	are none of these are taken one for one, so no line is dropped.
**/
class TextFile {
	public static function decode(bytes:Array<Int>):String {
		if (startsWith(bytes, [0xEF, 0xBB, 0xBF]))
			return utf8OrBytes(bytes.slice(3));
		if (startsWith(bytes, [0xFF, 0xFE]))
			return utf16(bytes.slice(2), false);
		if (startsWith(bytes, [0xFE, 0xFF]))
			return utf16(bytes.slice(2), true);
		return utf8OrBytes(bytes);
	}

	/** Windows line ends become the single line feed that a text field breaks at. **/
	public static function lines(text:String):String {
		return text.split("\r\n").join("\n");
	}

	static function startsWith(bytes:Array<Int>, mark:Array<Int>):Bool {
		if (bytes.length < mark.length)
			return false;
		for (i in 0...mark.length)
			if (bytes[i] != mark[i])
				return false;
		return true;
	}

	static function utf8OrBytes(bytes:Array<Int>):String {
		var points = Utf8.codePoints(bytes);
		return Utf8.text(points == null ? bytes : points);
	}

	static function utf16(bytes:Array<Int>, bigEndian:Bool):String {
		var points = new Array<Int>();
		var i = 0;
		while (i + 1 < bytes.length) {
			var unit = bigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8);
			i += 2;
			if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < bytes.length) {
				var low = bigEndian ? (bytes[i] << 8) | bytes[i + 1] : bytes[i] | (bytes[i + 1] << 8);
				if (low >= 0xDC00 && low < 0xE000) {
					points.push(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
					i += 2;
					continue;
				}
			}
			// A lone surrogate cannot be shown; the replacement character marks the spot.
			points.push(unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
		}
		return Utf8.text(points);
	}
}
