import flash.media.Video;
import vantorelle.Controller;
import vantorelle.Fit;
import vantorelle.Movie;
import vantorelle.Query;
import vantorelle.StreamMedia;

/** Plays the FLV video named by "file", waiting for the viewer to press Play. **/
class FlvPlayer {
	static function main() {
		var root = flash.Lib.current;
		var file = Query.ofMovie(root).text("file", "");
		var areaHeight = Movie.height - Controller.barHeight;
		var video = new Video(Movie.width, areaHeight);
		video.smoothing = true;
		root.addChild(video);
		var media = new StreamMedia(file, video, Controller.startVolume);
		media.sized = function(width, height) place(video, width, height, areaHeight);
		var controller = new Controller(media, Movie.width);
		controller.y = areaHeight;
		root.addChild(controller);
	}

	/** Keeps the video's proportions; it grows no larger than its own size. **/
	static function place(video:Video, width:Float, height:Float, areaHeight:Float) {
		var fit = new Fit(width, height, Movie.width, areaHeight);
		var scale = Math.min(1, fit.scale);
		video.width = width * scale;
		video.height = height * scale;
		video.x = (Movie.width - video.width) / 2;
		video.y = (areaHeight - video.height) / 2;
	}
}
