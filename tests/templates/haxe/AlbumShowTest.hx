import vantorelle.AlbumShow;

/** The album's course through its pictures, run with the Haxe interpreter. **/
class AlbumShowTest {
	static function main() {
		standingStill();
		playingWithoutLoop();
		playingWithLoop();
		emptyAlbum();
		Check.finish();
	}

	static function standingStill() {
		var show = new AlbumShow(3, false);
		Check.equal("first counter", show.counter(), "1/3");
		Check.equal("forward", show.forward(), true);
		Check.equal("after forward", show.counter(), "2/3");
		show.forward();
		show.forward();
		Check.equal("forward wraps", show.counter(), "1/3");
		Check.equal("back", show.back(), true);
		Check.equal("back wraps", show.counter(), "3/3");
		Check.equal("timer does nothing before Play", show.advance(), false);
		Check.equal("still", show.counter(), "3/3");
	}

	static function playingWithoutLoop() {
		var show = new AlbumShow(3, false);
		Check.equal("play", show.play(), true);
		Check.equal("play twice", show.play(), false);
		Check.equal("no steps while playing", show.forward() || show.back(), false);
		Check.equal("advance", show.advance(), true);
		Check.equal("second", show.counter(), "2/3");
		show.pause();
		Check.equal("paused: no advance", show.advance(), false);
		show.play();
		show.advance();
		Check.equal("last", show.counter(), "3/3");
		Check.equal("nothing after the last", show.advance(), false);
		Check.equal("the show ends", show.playing, false);
		Check.equal("stays on the last", show.counter(), "3/3");
		show.stop();
		Check.equal("stop goes to the first", show.counter(), "1/3");
	}

	static function playingWithLoop() {
		var show = new AlbumShow(2, true);
		show.play();
		show.advance();
		Check.equal("loops to the first", show.advance(), true);
		Check.equal("first again", show.counter(), "1/2");
		Check.equal("keeps playing", show.playing, true);
		var single = new AlbumShow(1, true);
		single.play();
		Check.equal("one picture does not change", single.advance(), false);
		Check.equal("one picture keeps playing", single.playing, true);
	}

	static function emptyAlbum() {
		var show = new AlbumShow(0, true);
		Check.equal("counter", show.counter(), "0/0");
		Check.equal("no play", show.play(), false);
		Check.equal("no advance", show.advance(), false);
		Check.equal("no steps", show.forward() || show.back(), false);
	}
}
