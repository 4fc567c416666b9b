import flash.display.Loader;
import flash.display.Sprite;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.SecurityErrorEvent;
import flash.events.TimerEvent;
import flash.net.URLLoader;
import flash.net.URLRequest;
import flash.text.TextField;
import flash.utils.Timer;
import vantorelle.AlbumShow;
import vantorelle.FileUrl;
import vantorelle.Fit;
import vantorelle.IconButton;
import vantorelle.Label;
import vantorelle.Movie;
import vantorelle.PictureList;
import vantorelle.Query;
import vantorelle.Skin;
import vantorelle.Slider;
import vantorelle.SoundMedia;
import vantorelle.TransitionChoice;
import vantorelle.TransitionPlayer;
import vantorelle.Tween;

/**
	A picture show: the pictures of "folder"/images.xml, one at a time, with music,
	advancing every "interval" seconds once Play is pressed.
**/
class Album {
	static inline var areaX = 15;
	static inline var areaY = 10;
	static inline var areaWidth = 770;
	static inline var areaHeight = 540;
	static inline var startVolume = 0.8;

	static var skin:Skin = {panel: 0x2B2B2B, button: 0x4A4A4A, symbol: 0xFFFFFF, track: 0x5A5A5A, fill: 0x3C9BE8, knob: 0xEEEEEE, text: 0xFFFFFF, round: true};

	var folder:String;
	var trans:Int;
	var layer:Sprite;
	var counter:TextField;
	var names:Array<String> = [];
	var show:AlbumShow;
	var music:Null<SoundMedia>;
	var timer:Timer;
	var loop:Bool;
	var shown:Null<Sprite>;
	var entering:Null<Tween>;
	var wanted:Int = -1;

	static function main() {
		new Album(flash.Lib.current, Query.ofMovie(flash.Lib.current));
	}

	function new(root:Sprite, query:Query) {
		folder = query.nonEmptyText("folder", "images001");
		trans = query.integer("trans", 0);
		loop = query.flag("ploop");
		show = new AlbumShow(0, loop);
		timer = new Timer(query.positive("interval", 5) * 1000);
		timer.addEventListener(TimerEvent.TIMER, function(_) advance());
		var musicName = query.text("music", "");
		if (musicName != "") {
			music = new SoundMedia(folder + "/" + musicName, startVolume);
			music.looping = query.flag("mloop");
		}
		layer = new Sprite();
		layer.x = areaX;
		layer.y = areaY;
		layer.scrollRect = new flash.geom.Rectangle(0, 0, areaWidth, areaHeight);
		root.addChild(layer);
		addControls(root);
		readPictureList();
	}

	function readPictureList() {
		var loader = new URLLoader();
		loader.addEventListener(Event.COMPLETE, function(_) start(PictureList.parse(loader.data)));
		loader.addEventListener(IOErrorEvent.IO_ERROR, function(_) start([]));
		loader.addEventListener(SecurityErrorEvent.SECURITY_ERROR, function(_) start([]));
		loader.load(new URLRequest(FileUrl.of(folder + "/images.xml")));
	}

	function start(pictureNames:Array<String>) {
		names = pictureNames;
		show = new AlbumShow(names.length, loop);
		showPicture(false);
	}

	function addControls(root:Sprite) {
		var top = areaY + areaHeight + 8;
		var barHeight = Movie.height - top - 8;
		var bar = new Sprite();
		bar.graphics.beginFill(skin.panel);
		bar.graphics.drawRoundRect(areaX, top, areaWidth, barHeight, 12, 12);
		bar.graphics.endFill();
		root.addChild(bar);
		var size = barHeight - 10;
		var x:Float = areaX + 10;
		for (button in [
			new IconButton(Play, size, skin, play),
			new IconButton(Pause, size, skin, pause),
			new IconButton(Stop, size, skin, stop),
			new IconButton(Back, size, skin, function() step(show.back())),
			new IconButton(Forward, size, skin, function() step(show.forward())),
		]) {
			button.x = x;
			button.y = top + 5;
			root.addChild(button);
			x += size + 8;
		}
		counter = Label.make(16, skin.text, true);
		Label.centre(counter, "0/0", Movie.width / 2, top + barHeight / 2);
		root.addChild(counter);
		var speaker = new Sprite();
		vantorelle.IconPainter.paint(new vantorelle.GraphicsPen(speaker.graphics), Speaker, size * 0.5, skin.text);
		speaker.x = areaX + areaWidth - 130;
		speaker.y = top + barHeight / 2;
		root.addChild(speaker);
		var volume = new Slider(100, 6, skin, setVolume, setVolume);
		volume.x = speaker.x + 18;
		volume.y = top + barHeight / 2 - 3;
		volume.set(startVolume);
		root.addChild(volume);
	}

	function setVolume(volume:Float) {
		if (music != null)
			music.setVolume(volume);
	}

	function play() {
		if (!show.play())
			return;
		if (music != null)
			music.play();
		timer.reset();
		timer.start();
	}

	function pause() {
		show.pause();
		timer.stop();
		if (music != null)
			music.pause();
	}

	function stop() {
		show.stop();
		timer.stop();
		if (music != null)
			music.stop();
		showPicture(false);
	}

	function step(changed:Bool) {
		if (changed)
			showPicture(false);
	}

	function advance() {
		var changed = show.advance();
		if (changed)
			showPicture(true);
		if (!show.playing) {
			// The show has ended: the music goes back to its start.
			timer.stop();
			if (music != null)
				music.stop();
		}
	}

	/** Loads the current picture and puts it in front, with a transition when the show moves on by itself. **/
	function showPicture(withTransition:Bool) {
		if (names.length == 0) {
			counter.text = show.counter();
			return;
		}
		var index = show.index;
		wanted = index;
		var loader = new Loader();
		var info = loader.contentLoaderInfo;
		info.addEventListener(Event.COMPLETE, function(_) {
			// A picture that took too long to load is not shown over a later choice.
			if (wanted == index)
				place(loader, info.width, info.height, withTransition);
		});
		// The counter changes with the picture, so that the two never disagree; a
		// picture that cannot be read still counts.
		var missing = function(_) if (wanted == index) counter.text = show.counter();
		info.addEventListener(IOErrorEvent.IO_ERROR, missing);
		info.addEventListener(SecurityErrorEvent.SECURITY_ERROR, missing);
		loader.load(new URLRequest(FileUrl.of(folder + "/" + names[index])));
	}

	function place(loader:Loader, width:Float, height:Float, withTransition:Bool) {
		if (entering != null)
			entering.finish();
		counter.text = show.counter();
		var fit = new Fit(width, height, areaWidth, areaHeight);
		loader.scaleX = loader.scaleY = fit.scale;
		loader.x = -fit.width / 2;
		loader.y = -fit.height / 2;
		var picture = new Sprite();
		picture.addChild(loader);
		picture.x = fit.x + fit.width / 2;
		picture.y = fit.y + fit.height / 2;
		layer.addChild(picture);
		var previous = shown;
		shown = picture;
		var leave = function() {
			if (previous != null && previous.parent == layer)
				layer.removeChild(previous);
		};
		if (!withTransition) {
			leave();
			return;
		}
		var transition = TransitionChoice.choose(trans, Std.random);
		entering = TransitionPlayer.run(transition, layer, picture, areaWidth, areaHeight, function() {
			entering = null;
			leave();
		});
	}
}
