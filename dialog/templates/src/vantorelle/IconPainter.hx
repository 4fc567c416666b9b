package vantorelle;

/** The symbols on the buttons, drawn into a square of the given size centred on (0, 0). **/
class IconPainter {
	public static function paint(g:Pen, icon:Icon, size:Float, colour:Int) {
		var h = size / 2;
		g.beginFill(colour);
		switch (icon) {
			case Play:
				triangle(g, -h * 0.6, -h, h, 0, -h * 0.6, h);
			case Pause:
				g.drawRect(-h * 0.8, -h, h * 0.55, h * 2);
				g.drawRect(h * 0.25, -h, h * 0.55, h * 2);
			case Stop:
				g.drawRect(-h * 0.8, -h * 0.8, h * 1.6, h * 1.6);
			case Back:
				g.drawRect(-h, -h, h * 0.3, h * 2);
				triangle(g, h, -h, -h * 0.6, 0, h, h);
			case Forward:
				g.drawRect(h * 0.7, -h, h * 0.3, h * 2);
				triangle(g, -h, -h, h * 0.6, 0, -h, h);
			case Speaker:
				g.drawRect(-h, -h * 0.35, h * 0.5, h * 0.7);
				triangle(g, -h * 0.5, -h * 0.35, h * 0.4, -h, h * 0.4, h);
				g.drawRect(-h * 0.5, -h * 0.35, h * 0.3, h * 0.7);
		}
		g.endFill();
	}

	static function triangle(g:Pen, x1:Float, y1:Float, x2:Float, y2:Float, x3:Float, y3:Float) {
		g.moveTo(x1, y1);
		g.lineTo(x2, y2);
		g.lineTo(x3, y3);
		g.lineTo(x1, y1);
	}
}
