package vantorelle;

/**
	The address that loads a file by its name. A name may hold characters that
	an address reads as syntax ("%" an escape, "#" a fragment, "?" a query);
	those are escaped so that the file with exactly that name is read.
**/
class FileUrl {
	public static function of(name:String):String {
		var out = new StringBuf();
		for (i in 0...name.length) {
			var c = name.charAt(i);
			out.add(switch (c) {
				case "%": "%25";
				case "#": "%23";
				case "?": "%3F";
				default: c;
			});
		}
		return out.toString();
	}
}
