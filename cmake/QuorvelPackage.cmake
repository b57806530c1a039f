# The Debian package of the program (tools/package runs cpack): the program's
# component only (the sandbox service installs only when asked for by its
# own component, `cmake --install BUILD --component sandbox`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop client of the Quorvel social-commerce service")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL program)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_NAME quorvel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVEL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORVEL_HOMEPAGE}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries it links, as dpkg-shlibdeps finds them; and what it loads by
# name at run time, which no linker sees: Qt's QML modules the pages import,
# the SVG plugins that draw the window's icon and the pictures in SVG (the
# X11 platform comes with Qt's GUI library itself), the fonts of
# receipts and invoices.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-qmlmodels
  qml6-module-qtmultimedia libqt6svg6 fonts-roboto-unhinted)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
# Debian's style: CPack puts the synopsis above first, each line below a
# space in and a " ." for the empty line between the paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Quorvel serves shop owners and their staff: the catalogue, orders at the
counter and online, receipts and invoices, deliveries, returns, purchases,
supplies, stock per branch, expenses, promotions, customers, suppliers and
staff with roles.

Buyers browse shops and listings, fill carts, pay, keep wishes, follow shops
and chat with sellers. The shop's working data is kept on this machine, so a
shop keeps selling while the service cannot be reached.")
include(CPack)
