# The release that the version in project() stands for, and who makes it. The
# metainfo, the manual pages, the package's changelog and its control file take
# them from here.
set(KVO_RELEASE_DATE "2026-12-15")
set(KVO_RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 12:00:00 +0000")
set(KVO_MAINTAINER "Kvo_MOLTEVANIR authors <kvo-moltevanir@example.org>")
