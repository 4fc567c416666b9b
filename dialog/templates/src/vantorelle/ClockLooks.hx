package vantorelle;

enum abstract Marks(Int) {
	var HourLines = 0;
	var MinuteLines = 1;
	var Dots = 2;
	var NoMarks = 3;
}

enum abstract Numerals(Int) {
	var NoNumerals = 0;
	var Arabic = 1;
	var Roman = 2;
	var Quarters = 3;
}

typedef ClockLook = {
	face:Int,
	rim:Int,
	rimWidth:Float,
	square:Bool,
	marks:Marks,
	markColour:Int,
	numerals:Numerals,
	hands:Int,
	secondHand:Int,
	tapered:Bool,
	text:Int,
}

/** The looks of the clock movies, by look number (the 1 of Clock01.swf). **/
class ClockLooks {
	static var looks:Array<ClockLook> = [
		{face: 0xFFFFFF, rim: 0x333333, rimWidth: 6, square: false, marks: MinuteLines, markColour: 0x333333, numerals: Arabic, hands: 0x222222, secondHand: 0xCC0000, tapered: true, text: 0x333333},
		{face: 0xF4F0E6, rim: 0x8B5A2B, rimWidth: 8, square: false, marks: HourLines, markColour: 0x5A3A1A, numerals: Roman, hands: 0x3A2410, secondHand: 0xB22222, tapered: true, text: 0x3A2410},
		{face: 0xFFFFFF, rim: 0x1F3F7F, rimWidth: 5, square: false, marks: Dots, markColour: 0x1F3F7F, numerals: Quarters, hands: 0x1F3F7F, secondHand: 0xE07000, tapered: false, text: 0x1F3F7F},
		{face: 0x202020, rim: 0x808080, rimWidth: 6, square: false, marks: MinuteLines, markColour: 0xE0E0E0, numerals: Arabic, hands: 0xFFFFFF, secondHand: 0xFF4040, tapered: true, text: 0xE0E0E0},
		{face: 0xE8F4FF, rim: 0x3070B0, rimWidth: 4, square: true, marks: HourLines, markColour: 0x3070B0, numerals: Arabic, hands: 0x103050, secondHand: 0xD02020, tapered: false, text: 0x103050},
		{face: 0xFFF8DC, rim: 0xB8860B, rimWidth: 7, square: false, marks: MinuteLines, markColour: 0x8B6508, numerals: Roman, hands: 0x4B3500, secondHand: 0x8B0000, tapered: true, text: 0x4B3500},
		{face: 0xFFFFFF, rim: 0x2E8B57, rimWidth: 5, square: false, marks: Dots, markColour: 0x2E8B57, numerals: Arabic, hands: 0x1E5B37, secondHand: 0xFF8C00, tapered: false, text: 0x1E5B37},
		{face: 0xF0F0F0, rim: 0x000000, rimWidth: 3, square: true, marks: MinuteLines, markColour: 0x000000, numerals: NoNumerals, hands: 0x000000, secondHand: 0xFF0000, tapered: false, text: 0x000000},
		{face: 0xFFE4E1, rim: 0xC71585, rimWidth: 6, square: false, marks: HourLines, markColour: 0xC71585, numerals: Quarters, hands: 0x800050, secondHand: 0xFF1493, tapered: true, text: 0x800050},
		{face: 0x102040, rim: 0xC0C0C0, rimWidth: 5, square: false, marks: Dots, markColour: 0xFFD700, numerals: Roman, hands: 0xFFD700, secondHand: 0xFFFFFF, tapered: true, text: 0xFFD700},
		{face: 0xFFFFF0, rim: 0x696969, rimWidth: 9, square: false, marks: MinuteLines, markColour: 0x404040, numerals: Arabic, hands: 0x202020, secondHand: 0x1E90FF, tapered: false, text: 0x404040},
		{face: 0xF5FFFA, rim: 0x008080, rimWidth: 4, square: true, marks: Dots, markColour: 0x008080, numerals: Quarters, hands: 0x004040, secondHand: 0xFF6347, tapered: true, text: 0x004040},
		{face: 0xFFFFFF, rim: 0x4169E1, rimWidth: 6, square: false, marks: HourLines, markColour: 0x4169E1, numerals: Arabic, hands: 0x191970, secondHand: 0xDC143C, tapered: true, text: 0x191970},
		{face: 0x2F2F4F, rim: 0x9370DB, rimWidth: 5, square: false, marks: MinuteLines, markColour: 0xD8BFD8, numerals: NoNumerals, hands: 0xFFFFFF, secondHand: 0xFFA500, tapered: false, text: 0xD8BFD8},
		{face: 0xFAFAD2, rim: 0x556B2F, rimWidth: 7, square: false, marks: Dots, markColour: 0x556B2F, numerals: Roman, hands: 0x2F3B1A, secondHand: 0xB22222, tapered: true, text: 0x2F3B1A},
		{face: 0xFFFFFF, rim: 0xFF8C00, rimWidth: 5, square: true, marks: MinuteLines, markColour: 0x804000, numerals: Arabic, hands: 0x402000, secondHand: 0x0000CD, tapered: false, text: 0x402000},
		{face: 0xE0FFFF, rim: 0x5F9EA0, rimWidth: 6, square: false, marks: HourLines, markColour: 0x2F4F4F, numerals: Quarters, hands: 0x2F4F4F, secondHand: 0xFF4500, tapered: true, text: 0x2F4F4F},
		{face: 0x000000, rim: 0x404040, rimWidth: 4, square: false, marks: Dots, markColour: 0x00FF7F, numerals: Arabic, hands: 0x00FF7F, secondHand: 0xFF3030, tapered: false, text: 0x00FF7F},
		{face: 0xFFF0F5, rim: 0xDB7093, rimWidth: 5, square: false, marks: MinuteLines, markColour: 0x8B3A62, numerals: Roman, hands: 0x5B2A42, secondHand: 0x4682B4, tapered: true, text: 0x5B2A42},
		{face: 0xF8F8FF, rim: 0x483D8B, rimWidth: 8, square: true, marks: HourLines, markColour: 0x483D8B, numerals: Arabic, hands: 0x2A2050, secondHand: 0xFF0000, tapered: true, text: 0x2A2050},
		{face: 0xFFFAF0, rim: 0xA0522D, rimWidth: 6, square: false, marks: Dots, markColour: 0xA0522D, numerals: Quarters, hands: 0x5A2E16, secondHand: 0x228B22, tapered: false, text: 0x5A2E16},
		{face: 0xF0FFF0, rim: 0x228B22, rimWidth: 5, square: false, marks: MinuteLines, markColour: 0x145214, numerals: Arabic, hands: 0x0A300A, secondHand: 0xFF00FF, tapered: true, text: 0x0A300A},
		{face: 0xDCDCDC, rim: 0x2F4F4F, rimWidth: 7, square: true, marks: Dots, markColour: 0x2F4F4F, numerals: Roman, hands: 0x101010, secondHand: 0xFF2020, tapered: true, text: 0x101010},
		{face: 0xFFFFFF, rim: 0xB0C4DE, rimWidth: 10, square: false, marks: HourLines, markColour: 0x4682B4, numerals: Arabic, hands: 0x27476B, secondHand: 0xE9967A, tapered: false, text: 0x27476B},
	];

	public static inline var count = 24;

	/** Looks after the third carry the weekday and date. **/
	public static function showsDate(look:Int):Bool {
		return look >= 4;
	}

	public static function get(look:Int):ClockLook {
		return looks[(look - 1) % looks.length];
	}
}
