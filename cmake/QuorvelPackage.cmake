# The Debian packages (tools/package runs cpack): quorvel, the program, and
# quorvel-sandbox, the demo (quorvel-demo with the stand-in service and the
# receipt printer it starts), which `cmake --install BUILD` leaves out unless
# asked for by its component, `--component sandbox`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_CONTACT "${QUORVEL_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL program sandbox)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME quorvel)
set(CPACK_DEBIAN_SANDBOX_PACKAGE_NAME quorvel-sandbox)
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
string(JOIN ", " CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel qml6-module-qt-labs-qmlmodels
  qml6-module-qtmultimedia libqt6svg6 fonts-roboto-unhinted)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "fonts-noto-color-emoji")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SUGGESTS quorvel-sandbox)
# The demo runs the program of its own version.
set(CPACK_DEBIAN_SANDBOX_PACKAGE_DEPENDS "quorvel (= ${PROJECT_VERSION}-1)")
# Debian's style: each package's synopsis on its first line; CPack puts each
# line below a space in and a " ." for the empty line between paragraphs.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "desktop client of the Quorvel social-commerce service
Quorvel serves shop owners and their staff: the catalogue, orders at the
counter and online, receipts and invoices, deliveries, returns, purchases,
supplies, stock per branch, expenses, promotions, customers, suppliers and
staff with roles.

Buyers browse shops and listings, fill carts, pay, keep wishes, follow shops
and chat with sellers. The shop's working data is kept on this machine, so a
shop keeps selling while the service cannot be reached.")
set(CPACK_DEBIAN_SANDBOX_DESCRIPTION "demo of Quorvel against a stand-in of its service
quorvel-demo starts a stand-in of the Quorvel service and a network receipt
printer on 127.0.0.1, with a demo shop of three branches and four accounts
(an owner, a cashier, a stock keeper and a buyer), then Quorvel over them.
What is printed goes to a file. Nothing leaves this machine.")
include(CPack)
