# cmake -DWHY=<text> -P fail_with.cmake: prints the text and fails.
message(FATAL_ERROR "${WHY}")
