package vantorelle;

/** Where a wipe starts. **/
enum Edge {
	Left;
	Right;
	Top;
	Bottom;
	TopLeft;
	TopRight;
	BottomLeft;
	BottomRight;
}
