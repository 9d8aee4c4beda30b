# Shortcuts; the scripts do the work.
.PHONY: test play asan
test:
	scripts/test.sh debug
asan:
	scripts/test.sh asan
play:
	scripts/play.sh
