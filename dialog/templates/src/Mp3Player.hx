import vantorelle.Controller;
import vantorelle.Label;
import vantorelle.Movie;
import vantorelle.Query;
import vantorelle.SoundMedia;

/** The plain MP3 player: the song's name above the controller, waiting for Play. **/
class Mp3Player {
	static function main() {
		var root = flash.Lib.current;
		var file = Query.ofMovie(root).text("file", "");
		var media = new SoundMedia(file, Controller.startVolume);
		var title = Label.make(13, 0x333333, true);
		var area = Movie.height - Controller.barHeight;
		Label.centre(title, file, Movie.width / 2, area / 2);
		if (title.width > Movie.width - 10)
			title.x = 5;
		root.addChild(title);
		var controller = new Controller(media, Movie.width);
		controller.y = area;
		root.addChild(controller);
	}
}
