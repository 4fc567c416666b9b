package vantorelle;

import flash.display.DisplayObject;
import flash.display.Graphics;
import flash.display.Shape;
import flash.display.Sprite;

/** Brings a picture in with a transition, inside an area of the given size. **/
class TransitionPlayer {
	static inline var blindStrips = 20;
	static inline var dissolveSections = 50;

	/**
		`picture` sits in `layer`, whose origin is the area's top left corner, with its
		own origin at its centre, so that it grows and squeezes about the middle.
	**/
	public static function run(transition:Transition, layer:Sprite, picture:DisplayObject, width:Float, height:Float, done:Void->Void):Tween {
		var mask = new Shape();
		var update:Float->Void;
		var ease:Float->Float = Ease.linear;
		var masked = true;
		switch (transition) {
			case Blinds(horizontal):
				update = function(t) blinds(mask.graphics, horizontal, t, width, height);
			case Iris:
				ease = Ease.strongOut;
				var reach = Math.sqrt(width * width + height * height) / 2;
				update = function(t) {
					mask.graphics.clear();
					mask.graphics.beginFill(0);
					mask.graphics.drawCircle(width / 2, height / 2, Math.max(0.1, reach * t));
					mask.graphics.endFill();
				};
			case PixelDissolve:
				var order = shuffledSections();
				update = function(t) dissolve(mask.graphics, order, t, width, height);
			case Wipe(from):
				update = function(t) wipe(mask.graphics, from, t, width, height);
			case Zoom:
				masked = false;
				ease = Ease.elasticOut;
				update = function(t) picture.scaleX = picture.scaleY = t;
			case Squeeze(horizontal):
				masked = false;
				ease = Ease.elasticOut;
				update = function(t) {
					picture.scaleX = horizontal ? t : 1;
					picture.scaleY = horizontal ? 1 : t;
				};
			case Fade:
				masked = false;
				update = function(t) picture.alpha = t;
		}
		if (masked) {
			layer.addChild(mask);
			picture.mask = mask;
		}
		return new Tween(TransitionChoice.seconds(transition), ease, update, function() {
			if (masked) {
				picture.mask = null;
				layer.removeChild(mask);
			}
			done();
		});
	}

	static function blinds(g:Graphics, horizontal:Bool, t:Float, width:Float, height:Float) {
		g.clear();
		g.beginFill(0);
		var span = (horizontal ? height : width) / blindStrips;
		for (i in 0...blindStrips) {
			var grown = Math.max(0.1, span * t);
			if (horizontal)
				g.drawRect(0, i * span, width, grown);
			else
				g.drawRect(i * span, 0, grown, height);
		}
		g.endFill();
	}

	static function shuffledSections():Array<Int> {
		var order = [for (i in 0...dissolveSections * dissolveSections) i];
		var i = order.length;
		while (i > 1) {
			var j = Std.random(i);
			i--;
			var keep = order[i];
			order[i] = order[j];
			order[j] = keep;
		}
		return order;
	}

	static function dissolve(g:Graphics, order:Array<Int>, t:Float, width:Float, height:Float) {
		g.clear();
		g.beginFill(0);
		var w = width / dissolveSections, h = height / dissolveSections;
		var shown = Math.round(order.length * t);
		for (k in 0...Std.int(Math.max(1, shown))) {
			var section = order[k];
			g.drawRect((section % dissolveSections) * w, Std.int(section / dissolveSections) * h, w + 0.5, h + 0.5);
		}
		if (shown == 0)
			g.drawRect(0, 0, 0.1, 0.1);
		g.endFill();
	}

	static function wipe(g:Graphics, from:Edge, t:Float, width:Float, height:Float) {
		var w = Math.max(0.1, width * t), h = Math.max(0.1, height * t);
		var rect = switch (from) {
			case Left: [0, 0, w, height];
			case Right: [width - w, 0, w, height];
			case Top: [0, 0, width, h];
			case Bottom: [0, height - h, width, h];
			case TopLeft: [0, 0, w, h];
			case TopRight: [width - w, 0, w, h];
			case BottomLeft: [0, height - h, w, h];
			case BottomRight: [width - w, height - h, w, h];
		}
		g.clear();
		g.beginFill(0);
		g.drawRect(rect[0], rect[1], rect[2], rect[3]);
		g.endFill();
	}
}
