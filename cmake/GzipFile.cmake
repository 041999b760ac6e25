# Compresses SOURCE into OUTPUT as Debian wants manual pages and changelogs:
# the best compression, and no file name or time stamp inside, so that the
# same text always gives the same bytes.
#   cmake -DGZIP=<gzip> -DSOURCE=<file> -DOUTPUT=<file.gz> -P GzipFile.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${GZIP}" -9n -c "${SOURCE}" OUTPUT_FILE "${OUTPUT}" COMMAND_ERROR_IS_FATAL ANY)
