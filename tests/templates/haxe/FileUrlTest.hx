import vantorelle.FileUrl;

/** Addresses of the files that the players load, run with the Haxe interpreter. **/
class FileUrlTest {
	static function main() {
		var cases = [
			["song.mp3", "song.mp3"],
			// "&", "+" and spaces mean nothing in a path.
			["Tom & Jerry+1.flv", "Tom & Jerry+1.flv"],
			["100%.swf", "100%25.swf"],
			["%41.swf", "%2541.swf"],
			["take #2.flv", "take %232.flv"],
			["why?.mp3", "why%3F.mp3"],
			["images001/music.mp3", "images001/music.mp3"],
			["", ""],
		];
		for (c in cases)
			Check.equal("address of " + c[0], FileUrl.of(c[0]), c[1]);
		Check.finish();
	}
}
