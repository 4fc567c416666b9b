package vantorelle;

/** How a picture enters. **/
enum Transition {
	Blinds(horizontal:Bool);
	Zoom;
	Iris;
	PixelDissolve;
	Squeeze(horizontal:Bool);
	Wipe(from:Edge);
	Fade;
}
