# The Debian package that `cpack -G DEB` makes in the build folder: what the
# install step puts under /usr, with the libraries and fonts it needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantorel2d)
set(CPACK_PACKAGE_VENDOR "Vantorel2D")
set(CPACK_PACKAGE_CONTACT "Vantorel Dev <dev@vantorel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "plotter of implicit curves f(x, y) = 0")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION "Vantorel2D draws the curves f(x, y) = 0 of up to four formulas in x and y
with seven live parameters: dragging a parameter's meter draws the curves
again. Each formula is compiled at run time into native machine code.
The formulas, domain and parameters are saved as .vtl documents, and the
curves as PNG, SVG or PDF pages, also from the command line with
vantorel2d-cli.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
# The shared libraries the programs link, as dpkg-shlibdeps finds them (the
# Qt 6 libraries among them), and what is loaded without being linked: Qt's
# platform plugins, and the page's and the dialog's fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-extra, fonts-liberation2")
include(CPack)
