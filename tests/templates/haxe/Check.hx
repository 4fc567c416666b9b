/** The smallest of test harnesses for Haxe units run with the interpreter. **/
class Check {
	static var failures = 0;

	public static function equal<T>(what:String, actual:T, expected:T) {
		if (actual != expected) {
			failures++;
			Sys.println('FAIL $what: got "$actual", expected "$expected"');
		}
	}

	public static function finish() {
		if (failures > 0) {
			Sys.println(failures + " check(s) failed");
			Sys.exit(1);
		}
		Sys.println("all checks passed");
	}
}
