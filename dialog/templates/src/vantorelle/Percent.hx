package vantorelle;

/**
	Undoes the add-in's escaping of query values. Runs of escapes are read as
	UTF-8 (what a browser makes of non-ASCII characters); a run that is not
	valid UTF-8 is taken byte for byte, so no character is ever lost. A "%"
	that does not start an escape stays as it is.
**/
class Percent {
	public static function decode(text:String):String {
		var out = new StringBuf();
		var i = 0;
		while (i < text.length) {
			var run = new Array<Int>();
			while (isEscape(text, i)) {
				run.push(Std.parseInt("0x" + text.substr(i + 1, 2)));
				i += 3;
			}
			if (run.length > 0) {
				out.add(bytesToText(run));
			} else {
				out.add(text.charAt(i));
				i++;
			}
		}
		return out.toString();
	}

	static function isEscape(text:String, at:Int):Bool {
		return at + 2 < text.length && text.charAt(at) == "%" && isHex(text.charCodeAt(at + 1)) && isHex(text.charCodeAt(at + 2));
	}

	static function isHex(code:Int):Bool {
		return (code >= "0".code && code <= "9".code) || (code >= "a".code && code <= "f".code) || (code >= "A".code && code <= "F".code);
	}

	static function bytesToText(bytes:Array<Int>):String {
		var points = Utf8.codePoints(bytes);
		return Utf8.text(points == null ? bytes : points);
	}
}
